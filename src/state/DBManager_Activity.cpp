/*
 * Loads and saves the event part of GameDataUtils: the activity's progress, the mission and reward
 * tables of the current event world, the claimed score rewards, the page table, the one-time flags
 * and the current event's ID. A form function names the keys of a record, and where a record is
 * both read and written the same form serves both ways, so the two cannot drift apart. The Save
 * methods put their text into the JsonObject they are given. LoadMissionConfig has to run before
 * LoadActivityMissionData, because the size of the reward table fixes the number of claim flags.
 */
#include "events/schedule/ActivityController.h"
#include "framework/loop/TimeHelper.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kActivityKey[] = "ActivityData";
constexpr char kScoreTrackKey[] = "ActivityMissionData";
constexpr char kScoreTrackArray[] = "MissionScoreRewardStateArray";
constexpr char kOnceFlagsKey[] = "ActivityDesignData2";
constexpr char kCurrentEventKey[] = "CurrentActivityID";
// LoadActivityData puts this in place before it reads the record, and a record without the key
// leaves it standing.
constexpr int64_t kFirstSpecialAppearTime = 2000;
/// -1 is "none".
constexpr Range kCountOrNone{-1, 1e9};

using Rival = std::pair<int, std::string>;

void RivalForm(Fields& fields, Rival& rival) {
    fields("ID", rival.first);
    fields("Name", rival.second);
}

// The key of missionStateDict is not a field of the record. RivalsAndMissionsForm gets it again
// from Key() after a read, so a change to Key() also changes where restored missions are found.
void MissionStateForm(Fields& fields, MissionState& mission) {
    fields("ID", mission.ID);
    fields("progress", mission.progress);
    fields("isFinish", mission.isFinish);
    fields("type", mission.missionType);
    fields("remainTime", mission.remainTime);
}

// Both maps are copied into vectors because List works on arrays of records. A write is done after
// the two lists, while a read goes on to rebuild the maps from the vectors.
void RivalsAndMissionsForm(Fields& fields, GameState& state) {
    std::vector<Rival> rivals(state.rankAINameDIC.begin(), state.rankAINameDIC.end());
    std::vector<MissionState> missions;
    for (const auto& [key, mission] : state.missionStateDict) missions.push_back(mission);
    fields.List("AIInfoArray", rivals, RivalForm);
    fields.List("MissionStateArray", missions, MissionStateForm);
    if (!fields.IsReading()) return;

    // Emptied before the refill, so that no rival or mission from before the load stays beside the
    // stored ones.
    state.rankAINameDIC.clear();
    state.missionStateDict.clear();
    for (const auto& [id, name] : rivals) state.rankAINameDIC.emplace(id, name);
    for (const MissionState& mission : missions) state.missionStateDict.emplace(mission.Key(), mission);
}

void ActivityForm(Fields& fields, GameState& state) {
    fields("isPurchaseSeniorProductionLine", state.isPurchaseSeniorProductionLine);
    fields("isFirstActivityTime", state.isFirstActivityTime);
    fields("isFirstActivityCanStart", state.isFirstActivityCanStart);
    fields("startTime_FirstPlay", state.startTime_FirstPlay);
    fields("normalStartTime", state.normalStartTime);
    fields("isSpecalCD", state.isSpecalCD);
    fields("cdTime_FirstPlay", state.cdTime_FirstPlay);
    fields("specialCDStartTime", state.specialCDStartTime);
    // The range has to begin at -1 and not at 0, because StartEventAfresh sets playerScore to -1
    // and that value must survive a save and a load.
    fields("playerScore", state.playerScore, kCountOrNone);
    fields("playerRewardID", state.playerRewardID, kCountOrNone);
    fields("reducePosCount", state.reducePosCount, kCount);
    fields("refreshCount", state.refreshCount, kCount);
    // Taken only when the key is there, so that an absent key leaves the default of
    // LoadActivityData alone.
    if (fields.Has("specialAppearTime")) fields("specialAppearTime", state.specialAppearTime);
    fields("playerRankPos", state.playerRankPos);
    fields("isOpenTheTimeMachine", state.isOpenTheTimeMachine);
    fields("isFirstArriveActivityWorld", state.isFirstArriveActivityWorld);
    fields("isActivityStart", state.isActivityStart);
    fields("isActivityOver", state.isActivityOver);
    fields("ActivityCount", state.ActivityCount, kCount);
    // Has to come before ExitScheduleTime, whose fallback copies this value. In the other order
    // the fallback would copy the time that was in memory before the load.
    fields("ExitGameTime", state.ExitGameTime);
    // A save from before the schedule kept a clock of its own stamped only the device's.
    if (fields.Has("ExitScheduleTime")) {
        fields("ExitScheduleTime", state.ExitScheduleTime);
    } else {
        // With a stored ExitGameTime of 5000 and no ExitScheduleTime, for example, both become
        // 5000.
        state.ExitScheduleTime = state.ExitGameTime;
    }
    fields("IsInActivityWhenExit", state.IsInActivityWhenExit);
    RivalsAndMissionsForm(fields, state);
}

// Shared by the normal, special and pay tables, so a new column here has to suit all three.
void MissionForm(Fields& fields, JsonData_Mission& row) {
    fields("questId", row.questId);
    fields("scoreCondition", row.scoreCondition);
    fields("questType", row.questType);
    fields("questTarget", row.questTarget);
    fields("finishNum", row.finishNum);
    fields("finishIndex", row.finishIndex);
    fields("score", row.score);
    fields("rewardType", row.rewardType);
    fields("rewardNum", row.rewardNum);
    fields("rewardUnit", row.rewardUnit);
    fields("timeLimit", row.timeLimit);
    fields("missionType", row.missionType);
}

void ScoreRewardForm(Fields& fields, MissionScoreReward& row) {
    fields("ID", row.ID);
    fields("UnlockPoint", row.UnlockPoint);
    fields("RewardType", row.RewardType);
    fields("RewardPara", row.RewardPara);
    fields("RewardNum", row.RewardNum);
    fields("RewardPower", row.RewardPower);
}

// The record holds the flag alone, so only its place in the array tells which reward row it
// belongs to. A row inserted in the middle of the reward table would shift the claims already
// stored.
void ClaimedForm(Fields& fields, bool& claimed) { fields("isAlreadyGet", claimed); }

void PageForm(Fields& fields, ActivityPageConfigs& row) {
    fields("ActivityID", row.ActivityID);
    fields("IconName", row.IconName);
    fields("LanguageEvent", row.LanguageEvent);
    fields("PanelImgName", row.PanelImgName);
}

void OnceFlagsForm(Fields& fields, ActivityDesignData& flags) {
    fields("event_firstProduction", flags.event_firstProduction);
    fields("event_firstUpgrade", flags.event_firstUpgrade);
    fields("event_firstMilestone", flags.event_firstMilestone);
    fields("event_firstManager", flags.event_firstManager);
    fields("event_firstReset", flags.event_firstReset);
    fields("event_firstFameUpgrade", flags.event_firstFameUpgrade);
    fields("event_missionPanel_firstShow", flags.event_missionPanel_firstShow);
    fields("event_rankPanel_firstShow", flags.event_rankPanel_firstShow);
    fields("event_mission_firstComplete", flags.event_mission_firstComplete);
    fields("event_mission_firstReward", flags.event_mission_firstReward);
    fields("event_score_firstUnlock", flags.event_score_firstUnlock);
    fields("event_score_firstReward", flags.event_score_firstReward);
    fields("event_rank_firstReward", flags.event_rank_firstReward);
    fields("event_entrance_firstClick", flags.event_entrance_firstClick);
}

/// The first event world's folder has no number; the later ones count on from 2.
std::string MissionFolder(int world) {
    // World 3, for example, gives 3 - 1 = 2 and so "Configs/ActivityConfig2", and world 4 gives
    // "Configs/ActivityConfig3".
    return "Configs/ActivityConfig" + (world == GameState::ActivityScenes.front() ? "" : std::to_string(world - 1));
}

template <class Record>
std::vector<Record> ReadMissionTable(const std::string& name, Fields::Form<Record> form) {
    // The folder follows CurrentWorld at the moment of the call, so the world has to be set before
    // any mission table is read.
    const std::string path = MissionFolder(GameDataUtils.CurrentWorld) + "/" + name;
    const Origin origin = Origin::Table(path);
    const JsonObject table = DBManager::DeserializeObjectJsonObject(path);
    // An event world without missions or rewards counts as a broken table, so an empty one is
    // rejected by its path instead of passing as a valid list.
    if (table["data"].AsArray().empty()) origin.Reject("it has no rows");
    return ReadRecords<Record>(table["data"].AsArray(), origin, form);
}

}  // namespace

// Three defaults go in first and the stored record is read over them, so they hold for a player
// who has no record yet.
void DBManager::LoadActivityData() {
    GameState& state = GameDataUtils;
    state.isPurchaseSeniorProductionLine = true;
    state.specialAppearTime = kFirstSpecialAppearTime;
    state.isOpenTheTimeMachine = false;
    ReadStoredRecord(kActivityKey, state, ActivityForm);
}

void DBManager::SaveActivityData(JsonObject& out) {
    // The three exit values are taken at the moment of saving. They have to be set before
    // WriteRecord below, which turns the state into text, or the record would carry the stamps of
    // the save before.
    GameDataUtils.ExitGameTime = TimeHelper::ConvertDateTimeInt(Clock::Now());
    GameDataUtils.ExitScheduleTime = ActivityController::Instance().ScheduleNow();
    GameDataUtils.IsInActivityWhenExit = ActivityController::Instance().isInActivity;
    // Also puts the score under a key of this world, from which the battle pass can count it while
    // another world is being played.
    SaveActivityScore(out);
    out.Set(kActivityKey, WriteRecord(GameDataUtils, ActivityForm).Dump());
}

void DBManager::LoadMissionConfig() {
    GameState& state = GameDataUtils;
    // Outside the event worlds there is no folder to read, and the four lists keep what they held.
    if (!state.IsEventWorld()) return;
    state.JsonData_Mission_Normal_List.data = ReadMissionTable<JsonData_Mission>("MissionNormalConfig", MissionForm);
    state.JsonData_Mission_Special_List.data = ReadMissionTable<JsonData_Mission>("MissionSpecialConfig", MissionForm);
    state.JsonData_Mission_Pay_List.data = ReadMissionTable<JsonData_Mission>("MissionPayConfig", MissionForm);
    state.missionScoreReward_List.data = ReadMissionTable<MissionScoreReward>("MissionScoreReward", ScoreRewardForm);
}

void DBManager::LoadActivityMissionData() {
    GameState& state = GameDataUtils;
    if (!state.IsEventWorld()) return;
    const JsonObject saved = isOldUserJobj(kScoreTrackKey).value_or(JsonObject());
    // One unclaimed flag for each reward row, before the stored flags are read over them. With
    // five rows and nothing stored, the list is five times false.
    state.missionSocreRewardStateList.assign(state.missionScoreReward_List.data.size(), false);
    ReadOver(saved[kScoreTrackArray].AsArray(), Origin::Stored(kScoreTrackKey), state.missionSocreRewardStateList,
             ClaimedForm);
}

void DBManager::SaveActivityMissionData(JsonObject& out) {
    // The flags are in memory only once an event world has been entered.
    const std::vector<bool>& claimed = GameDataUtils.missionSocreRewardStateList;
    // Leaving the key out, instead of writing an empty array, keeps this save from replacing
    // claims that were stored earlier.
    if (claimed.empty()) return;
    out.Set(kScoreTrackKey, JsonObject{{kScoreTrackArray, WriteRecords(claimed, ClaimedForm)}}.Dump());
}

void DBManager::LoadActivityPageData() {
    GameDataUtils.ActivityPageData =
        ReadTable<ActivityPageConfigs>("Configs/ActivityCommonControler", GameState::ActivityScenes.size(), PageForm);
}

void DBManager::LoadActivityDesignData() {
    // Reset first, so that flags raised in memory do not outlive a load that finds no record.
    GameDataUtils.activityDesignData = {};
    ReadStoredRecord(kOnceFlagsKey, GameDataUtils.activityDesignData, OnceFlagsForm);
}

void DBManager::SaveActivityDesignData(JsonObject& out) {
    out.Set(kOnceFlagsKey, WriteRecord(GameDataUtils.activityDesignData, OnceFlagsForm).Dump());
}

void DBManager::LoadCurrentActivityID() {
    constexpr auto& worlds = GameState::ActivityScenes;
    // Without a key the first event world is taken. The range is built from the first and the last
    // entry, so it relies on ActivityScenes being in ascending order.
    GameDataUtils.m_CurrentActivityID =
        ReadStoredInt(kCurrentEventKey, worlds.front(), {worlds.front(), worlds.back()});
}

// Set as a plain number, which ReadStoredInt expects, while the records above are dumped to text.
void DBManager::SavaCurrentActivityID(JsonObject& out) { out.Set(kCurrentEventKey, GameDataUtils.m_CurrentActivityID); }
