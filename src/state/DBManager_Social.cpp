/*
 * Turns the notification, statistics and push tables into maps in GameDataUtils, and loads and
 * saves the upload queue, the cached avatars and the invite progress. Table rows are first read as
 * a flat list and then keyed by type, name or id. Each save method produces the layout that its
 * load method takes apart, through shared key constants, forms or helpers, so a change of layout
 * has to be made on both sides.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kQueueKey[] = "StatisticsData_New";
constexpr char kAvatarFilesKey[] = "PlayerHeadImg";
constexpr char kAvatarUrlsKey[] = "PlayerHeadImgUrl";
constexpr char kInviteRewardsKey[] = "rewardStatusDict";

using TextMap = OrderedMap<std::string, std::string>;
using Notification = std::pair<std::string, NotificationConfig>;
using InviteReward = std::pair<int, RewardStatus>;

// The type is the map key and no part of NotificationConfig, so a row is read as a pair and split
// up by the loader.
void NotificationForm(Fields& fields, Notification& row) {
    fields("type", row.first);
    fields("Title", row.second.title);
    fields("Content", row.second.content);
}

void StatisticsForm(Fields& fields, StatisticsData& row) {
    fields("Key_Name", row.KeyName);
    fields("Key_Value", row.KeyValue);
    // Type is optional in the table; a row without it keeps the initial keyType.
    if (fields.Has("Type")) fields("Type", row.keyType);
}

void PushForm(Fields& fields, Json_PushConfig& row) {
    fields("ID", row.ID);
    fields("Type", row.Type);
    fields("Title", row.Title);
    fields("Content", row.Content);
}

// The id is a plain, assignable int, so the same form can fill a pair when reading and write it
// out when saving.
void InviteRewardForm(Fields& fields, InviteReward& reward) {
    fields("ID", reward.first);
    fields("b_canGet", reward.second.b_canGet);
    fields("b_haveGot", reward.second.b_haveGot);
}

// Names an entry of the stored queue: position 0 gives "statistics0". Loading and saving both rely
// on it.
std::string QueuePosition(size_t position) { return "statistics" + std::to_string(position); }

/// A map is stored as an array of objects with one member each.
TextMap ReadPairs(const std::string& key) {
    TextMap pairs;
    // A key that was never saved gives an empty array, and so an empty map.
    for (const JsonValue& element : DBManager::isOldUser(key).value_or(JsonArray())) {
        for (const auto& [name, value] : element.AsObject()) pairs.emplace(name, value.AsString());
    }
    return pairs;
}

std::string PairsText(const TextMap& pairs) {
    JsonArray array;
    // Each pair becomes an object of its own: a=1 and b=2 are written as [{"a":"1"},{"b":"2"}].
    for (const auto& [name, value] : pairs) array.Add(JsonObject{{name, value}});
    return array.Dump();
}

}  // namespace

void DBManager::loadNotificationConfig() {
    GameDataUtils.localNotificationConfig.clear();
    for (const auto& [type, texts] : ReadTable<Notification>("Configs/localNotification", 0, NotificationForm)) {
        GameDataUtils.localNotificationConfig.emplace(type, texts);
    }
}

void DBManager::LoadStatisticsData() {
    GameDataUtils.statisticsDatas.clear();
    for (const auto& row : ReadTable<StatisticsData>("Configs/StatisticsData", 0, StatisticsForm)) {
        // For a repeated KeyName the first row stays, the later one is logged, and loading goes
        // on.
        if (!GameDataUtils.statisticsDatas.emplace(row.KeyName, row).second) {
            Log::Error("----------------------- 埋点数据错误 存在同名KeyName   {} -------------------------",
                       row.KeyName);
        }
    }
}

void DBManager::LoadPushConfig() {
    GameDataUtils.pushConfigDic_Data.clear();
    for (const auto& row : ReadTable<Json_PushConfig>("Configs/PushConfig", 0, PushForm)) {
        // A repeated ID is not reported here, unlike a repeated name in the statistics table.
        GameDataUtils.pushConfigDic_Data.emplace(row.ID, row);
    }
}

void DBManager::LoadStatisticsData_New() {
    const JsonObject saved = isOldUserJobj(kQueueKey).value_or(JsonObject());
    GameDataUtils.statisticsIdList.clear();
    // Counts on the unbroken numbering that the save produces: with three members, the names tried
    // are statistics0 to statistics2. Looking them up by number restores the queue's order
    // regardless of the order of the members.
    for (size_t position = 0; position < saved.size(); ++position) {
        const JsonValue& id = saved[QueuePosition(position)];
        // An entry that is not text is skipped, and those after it move up.
        if (id.IsString()) GameDataUtils.statisticsIdList.push_back(id.AsString());
    }
}

void DBManager::SaveStatisticsData_New(JsonObject& out) {
    JsonObject queue;
    // The size before the insertion is the next free number, so each save numbers from 0 again. If
    // the first of three ids has been removed, the other two are stored as statistics0 and
    // statistics1.
    for (const std::string& id : GameDataUtils.statisticsIdList) queue.Set(QueuePosition(queue.size()), id);
    out.Set(kQueueKey, queue.Dump());
}

// Rebuilds the avatars from their cached files. The addresses are read first, thinned out while
// the files are tried, and only then put into the state.
void DBManager::LoadRankItemInfo() {
    GameState& state = GameDataUtils;
    // Without the file list the stored addresses are not read either.
    if (!Preferences::HasKey(kAvatarFilesKey)) return;
    TextMap urls = ReadPairs(kAvatarUrlsKey);
    for (const auto& [rank, path] : ReadPairs(kAvatarFilesKey)) {
        if (const Sprite avatar = byteToSprite(path)) {
            // Sprites are keyed by number, paths and addresses by the rank's text. A rank that is
            // no number lands on 0.
            state.headImgDict[Strings::ParseInt(rank).value_or(0)] = avatar;
            state.headImgPathDict.emplace(rank, path);
        } else {
            urls.erase(rank);  // so that it is downloaded again
        }
    }
    // This has to follow the loop, or the addresses of unreadable files would already be in the
    // state.
    for (const auto& [rank, url] : urls) state.headImgUrlDict.emplace(rank, url);
}

void DBManager::SaveRankItemInfo(JsonObject& out) {
    out.Set(kAvatarFilesKey, PairsText(GameDataUtils.headImgPathDict));
    out.Set(kAvatarUrlsKey, PairsText(GameDataUtils.headImgUrlDict));
}

void DBManager::LoadInviteInfo() {
    GameDataUtils.oldInviteCount = ReadStoredInt("oldInviteCount", GameDataUtils.oldInviteCount, kCount);
    GameDataUtils.rewardStatusDict.clear();
    for (const auto& [id, status] : ReadStoredRecords<InviteReward>(kInviteRewardsKey, InviteRewardForm)) {
        GameDataUtils.rewardStatusDict.emplace(id, status);
    }
}

// Saving also changes the state: the present count becomes the old one before it is written. With
// 5 friends now and 3 at the last save, 5 is stored and the difference drops to 0.
void DBManager::SaveInviteInfo(JsonObject& out) {
    GameDataUtils.oldInviteCount = GameDataUtils.inviteCount;
    out.Set("oldInviteCount", GameDataUtils.oldInviteCount);
    SaveInviteRewards(out);
}

// Writes the reward flags alone, so a caller can store them without moving oldInviteCount.
void DBManager::SaveInviteRewards(JsonObject& out) {
    const GameState& state = GameDataUtils;
    const std::vector<InviteReward> rewards(state.rewardStatusDict.begin(), state.rewardStatusDict.end());
    out.Set(kInviteRewardsKey, WriteRecords(rewards, InviteRewardForm).Dump());
}

void DBManager::LoadInvitePanelInfo() {
    GameState& state = GameDataUtils;
    // Without a stored name, the state keeps the one it has.
    if (Preferences::HasKey("myDefaultName")) state.myDefaultName = ReadStoredText("myDefaultName");
    state.isFirstReachLine5 = ReadStoredInt("isFirstReachLine5", state.isFirstReachLine5);
}

void DBManager::SaveInvitePanelInfo(JsonObject& out) {
    out.Set("myDefaultName", GameDataUtils.myDefaultName);
    out.Set("isFirstReachLine5", GameDataUtils.isFirstReachLine5);
}
