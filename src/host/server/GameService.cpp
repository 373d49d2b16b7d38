/*
 * Requests are served from a registry of players. Answer holds a lock, copies the registry, finds
 * or adds the asking player in the copy and lets Serve work on it. The copy replaces the registry
 * only if it differs and could be saved. Bad input throws std::invalid_argument, which becomes a
 * refusal and leaves the registry as it was, without even the new player.
 */
#include "host/server/GameService.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/storage/DataFolder.h"

namespace {

// The game sends these numbers as "requestId", so they must not be renumbered.
enum Request {
    kOpenGame = 100,
    kUpdateProfile = 101,
    kUploadRanking = 102,
    kGetRanking = 103,
    kBindAccount = 104,
    kAcceptInvite = 106,
    kGetInvites = 107,
    kSaveGame = 108,
    kGetGame = 109,
    kGetActivity = 110,
    kFeedback = 112,
    kOnline = 113,
    kBuryingPoint = 114,
    kUserBehavior = 115,
    kUserBaseData = 116,
    kPush = 118,
    kGetProfile = 119,
};

constexpr size_t kRankingRows = 100;
constexpr size_t kMaxTextBytes = 2000;

const std::string& Text(const JsonObject& object, std::string_view key) {
    const std::string& text = object[key].AsString();
    // The limit is in bytes: 700 characters of three bytes each make 2,100 and are refused.
    if (text.size() > kMaxTextBytes) throw std::invalid_argument(fmt::format("\"{}\" is too long", key));
    return text;
}

const std::string& RequiredText(const JsonObject& object, std::string_view key) {
    if (Text(object, key).empty()) throw std::invalid_argument(fmt::format("\"{}\" is missing", key));
    return Text(object, key);
}

JsonObject Refusal(std::string_view reason) { return {{"result", 0}, {"error", reason}}; }

JsonObject ProfileOf(const Player& player) {
    // The substitute name is made for the answer only and not stored: player 7 without a nickname
    // appears as "Player 7".
    return {{"nickName", player.nickname.empty() ? fmt::format("Player {}", player.userId) : player.nickname},
            {"headImgUrl", player.avatarUrl}};
}

/// The best hundred, and the asker's own row wherever it stands. Of equal scores the older player's comes first.
JsonObject Ranking(const PlayerRegistry& registry, const std::string& name, const Player& asker) {
    // The pointers lead into the registry's own list, so no player may be added while they are in
    // use.
    std::vector<const Player*> ranked;
    for (const Player& player : registry.players) {
        if (player.rankings.contains(name)) ranked.push_back(&player);
    }
    // A stable sort keeps the registry's order among equal scores, which a plain sort would not
    // promise.
    std::stable_sort(ranked.begin(), ranked.end(), [&name](const Player* left, const Player* right) {
        return left->rankings.at(name).score > right->rankings.at(name).score;
    });

    JsonArray rows;
    for (size_t place = 0; place < ranked.size(); ++place) {
        const Player& player = *ranked[place];
        // Places count from 0, so 0 to 99 are the hundred. An asker at place 249 still gets a row,
        // with a "rankingIndex" of 250. Comparing addresses works because the asker belongs to
        // this same registry.
        if (place >= kRankingRows && &player != &asker) continue;
        JsonObject row = ProfileOf(player);
        row.Set("rankingIndex", place + 1);
        row.Set("rankingData", player.rankings.at(name).score);
        row.Set("buildId", player.rankings.at(name).buildId);
        row.Set("isOwn", &player == &asker ? 1 : 0);
        rows.Add(std::move(row));
    }
    return {{"rankingData", JsonObject{{"data", rows}}}};
}

/// The claims of rewards are never uploaded, so there are none to report.
JsonObject Invites(const PlayerRegistry& registry, const Player& inviter) {
    JsonArray friends;
    for (const Player& player : registry.players) {
        if (player.invitedBy == inviter.deviceId) friends.Add(ProfileOf(player));
    }
    return {{"inviteFriendInfo",
             JsonObject{{"inviteFriends", friends}, {"inviteSize", friends.size()}, {"inviteRewardInfo", ""}}}};
}

/// Only a player's first invitation counts, and never their own.
void AcceptInvite(Player& player, const std::string& inviter) {
    if (player.invitedBy.empty() && inviter != player.deviceId) player.invitedBy = inviter;
}

}  // namespace

GameService::GameService(std::string avatarUrl)
    : m_AvatarUrl(std::move(avatarUrl)),
      m_Registry(PlayerRegistry::Load()),
      m_Reports(DataFolder::Root() / "server/reports.log") {}

JsonObject GameService::Answer(const JsonObject& envelope) {
    // The lock spans the whole request. Otherwise two requests could copy the same registry, and
    // the later one would undo the earlier one's changes.
    const std::scoped_lock lock(m_Mutex);
    try {
        PlayerRegistry draft = m_Registry;
        // The reference points into the draft, so it must not be used once the draft has been
        // moved.
        Player& player = draft.FindOrAdd(RequiredText(envelope["common"].AsObject(), "deviceId"));
        JsonObject data = Serve(envelope.GetInt("requestId"), envelope["data"].AsObject(), draft, player);
        // A known player who only reads causes no write to the disk.
        if (draft != m_Registry) {
            // Saving comes before the replacement, so after a failure the registry in memory keeps
            // its old state.
            if (!draft.Save()) return Refusal("the server cannot write its data");
            m_Registry = std::move(draft);
        }
        return {{"result", 1}, {"data", std::move(data)}};
    } catch (const std::invalid_argument& error) {
        return Refusal(error.what());
    }
}

JsonObject GameService::Serve(int requestId, const JsonObject& data, PlayerRegistry& registry, Player& player) {
    switch (requestId) {
        case kOpenGame: return {{"userId", std::to_string(player.userId)}};
        case kUpdateProfile:
            player.nickname = Text(data, "nickname");
            // An empty address keeps the present picture, whereas an empty nickname clears the old
            // one and brings back the substitute.
            if (!Text(data, "headImgUrl").empty()) player.avatarUrl = Text(data, "headImgUrl");
            return {};
        case kUploadRanking:
            // An upload replaces the player's earlier score under this name, even a higher one.
            player.rankings[RequiredText(data, "rankingName")] = {data.GetInt("rankingData"), data.GetInt("buildId")};
            return {};
        case kGetRanking: return Ranking(registry, RequiredText(data, "rankingName"), player);
        case kBindAccount: return Bind(data, player);
        case kAcceptInvite: AcceptInvite(player, RequiredText(data, "otherDeviceId")); return {};
        case kGetInvites: return Invites(registry, player);
        case kGetProfile: return ProfileOf(player);
        case kSaveGame:
        case kGetGame: throw std::invalid_argument("saved games stay on the device");
        case kGetActivity:
        case kOnline: return {};
        case kFeedback:
        case kBuryingPoint:
        case kUserBehavior:
        case kUserBaseData:
        case kPush:
            // Reports go to the log alone and change nothing in the registry.
            m_Reports.Write(fmt::format("player {} request {} {}", player.userId, requestId, data.Dump()));
            return {};
        default: throw std::invalid_argument(fmt::format("there is no request {}", requestId));
    }
}

/// There is no social network to ask about the token, and it is not kept: the player's own profile is the account.
JsonObject GameService::Bind(const JsonObject& data, Player& player) const {
    // This is called only for its check, which refuses an empty or overlong token.
    RequiredText(data, "accessToken");
    // The service's picture only fills a gap; one that the player already has stays.
    if (player.avatarUrl.empty()) player.avatarUrl = m_AvatarUrl;
    return ProfileOf(player);
}
