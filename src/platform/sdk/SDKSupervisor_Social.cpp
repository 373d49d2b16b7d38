/*
 * Carries the game's social requests two ways. Sign-in, sharing, notifications and leaderboards go
 * to the host's SDK, and the answers to the first two come back as messages for the callbacks kept
 * in signState and shareState. Rankings, invites, the nickname and reward data go to the game
 * server, and the Take functions copy its rankings and invites into GameDataUtils. A sign-in uses
 * both: the SDK supplies a token, which is then bound on the server.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/net/Codecs.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "platform/sdk/SDKSupervisor.h"
#include "platform/server/ServerCommunication.h"
#include "state/GameDataUtils.h"

namespace {

constexpr float kRankingUploadSeconds = 60;
constexpr int kAllBoards = -1;
constexpr int kSignedIn = 1;
constexpr int kSocialAccountType = 1;

// Needs a ServerCommunication to exist already, since its constructor sets the instance.
ServerCommunication& Server() { return *ServerCommunication::_instance; }

void TakeRanking(const ServerInfo* reply) {
    if (!reply) return;
    const JsonArray& rows = reply->jsonObject["rankingData"]["data"].AsArray();
    // Both returns come before the lists are cleared, so a failed request or an empty ranking
    // leaves the last rows in place.
    if (rows.empty()) return;

    GameDataUtils.friendInfoDict.clear();
    GameDataUtils.rankInfoList.clear();
    for (const JsonValue& row : rows) {
        // A negative score is shown as 0, so -5 becomes 0 and 12 stays 12.
        const FriendItemInfo info{.rankingIndex = row["rankingIndex"].AsInt(),
                                  .nickName = row["nickName"].AsString(),
                                  .headImgUrl = row["headImgUrl"].AsString(),
                                  .rankingData = std::max(row["rankingData"].AsInt(), 0),
                                  .buildId = row["buildId"].AsInt(),
                                  .isOwn = row["isOwn"].AsInt()};
        // When no row is marked 1, myInfo keeps what it held before.
        if (info.isOwn == 1) GameDataUtils.myInfo = info;
        GameDataUtils.friendInfoDict.emplace(info.rankingIndex, info);  // of rows that share a rank, the first
        GameDataUtils.rankInfoList.push_back(info);
    }
    // Sent only after both collections are filled, so that listeners read the new ranking whole.
    Events::DisPatchEvent("RefreshRank");
    Events::DisPatchEvent("HideConnectMask");
}

/// Whether the row is an object whose "id" is a rung of the ladder of invite rewards.
bool NamesARung(const JsonValue& row) {
    const JsonValue& id = row["id"];
    return row.IsObject() && id.IsNumber() && GameDataUtils.rewardItemInfoDict.contains(id.AsInt());
}

/// The server is never told of a claim, so its states replace all but those. Rows that name no rung are left out, and
/// a reply with none that does changes nothing.
void TakeRewardStates(const JsonArray& rows) {
    // Built apart and moved in at the end, because the old states are still needed below for their
    // claims.
    OrderedMap<int, RewardStatus> states;
    for (const JsonValue& row : rows) {
        if (NamesARung(row)) states.emplace(row["id"].AsInt(), {row["canGet"].AsBool(), row["haveGot"].AsBool()});
    }
    if (states.empty()) return;
    for (const auto& [id, local] : GameDataUtils.rewardStatusDict) {
        // If rung 2 was claimed here and the reply says that it was not, the local entry wins. A
        // claimed rung that the reply omits is put back as well.
        if (local.b_haveGot) states[id] = local;
    }
    GameDataUtils.rewardStatusDict = std::move(states);
}

void TakeInvites(const ServerInfo* reply) {
    const JsonObject* info = reply ? reply->jsonObject.GetJsonObject("inviteFriendInfo") : nullptr;
    if (!info) return;
    const std::string& rewardText = (*info)["inviteRewardInfo"].AsString();
    // No text counts as no rewards, and the friends and the count are still taken. Text that does
    // not parse stops here, before anything has changed.
    const std::optional<JsonArray> rewards = rewardText.empty() ? JsonArray() : JsonArray::Parse(rewardText);
    if (!rewards) {
        Log::Error("The game server's invite rewards are not a JSON array");
        return;
    }

    const JsonArray& friends = (*info)["inviteFriends"].AsArray();
    // An empty list keeps the friends of an earlier reply, though the count below is replaced all
    // the same.
    if (!friends.empty()) GameDataUtils.inviteResultList.clear();
    for (const JsonValue& row : friends) {
        GameDataUtils.inviteResultList.push_back({row["nickName"].AsString(), row["headImgUrl"].AsString()});
    }
    GameDataUtils.inviteCount = std::max(info->GetInt("inviteSize"), 0);

    if (!rewards->empty()) TakeRewardStates(*rewards);
}

}  // namespace

void SDKSupervisor::FBSignIn(SignInCallback callback) {
    // Kept before the request goes out, because the answer comes later as a message, which
    // OnSignIn turns into this callback's arguments.
    signState = std::move(callback);
    Dispatch("ll");
}

/// The SDK only has a token. The nickname and the avatar come from the game server, when it binds the account.
void SDKSupervisor::OnSignIn(const JsonObject& message) {
    // Any status but 1, and a message without data, ends as 0 with two empty texts.
    const JsonObject* token = message.GetInt("status") == kSignedIn ? message.GetJsonObject("data") : nullptr;
    if (!token) {
        signState(0, "", "");
        return;
    }
    const auto report = [this](const ServerInfo* reply) {
        // An empty object takes the place of a missing reply, so a failed binding reports 0
        // through the same line.
        const JsonObject profile = reply ? reply->jsonObject : JsonObject();
        signState(reply ? kSignedIn : 0, profile["nickName"].AsString(), profile["headImgUrl"].AsString());
    };
    // The token's fields are copied, since the binding may wait for the server's answer to the
    // nickname, and the message that the token points into need not last that long.
    const auto bind = [this, report, accessToken = token->GetString("accessToken"),
                       expiresTime = token->GetLong("expiresTime")] {
        Server().BindAccount_104(kSocialAccountType, accessToken, expiresTime, {this, report});
    };
    if (m_ServerHasTheName) return bind();
    // The binding follows even when the name could not be delivered, so the player still gets an
    // answer.
    TellServerTheName({this, bind});
}

void SDKSupervisor::ShareToFriend(int type, std::string_view title, std::string_view description,
                                  std::string_view gifName, std::string_view image, std::string_view key,
                                  Callback<int> callback) {
    // A new share replaces the callback of one that is still unanswered.
    shareState = std::move(callback);
    Dispatch("ss", {type, title, description, gifName, Codecs::ToBase64(image), key});  // JSON has no bytes
}

void SDKSupervisor::FBShare(Callback<int> callback) {
    shareState = std::move(callback);
    Dispatch("ss", {0, "", "", "", nullptr});
}

void SDKSupervisor::SendNotification(std::string_view type, std::string_view title, std::string_view message,
                                     int seconds) {
    Dispatch("nf", {type, title, message, seconds});
}

bool SDKSupervisor::LoginGooglePlayState() { return CallSdk("iglb").AsInt() == kSignedIn; }

void SDKSupervisor::SignInGooglePlay() {
    if (!LoginGooglePlayState()) Dispatch("glb");
}

void SDKSupervisor::ShowRankingList() {
    if (LoginGooglePlayState()) Dispatch("lbs", {kAllBoards});
}

void SDKSupervisor::SendRankingList(int board, int64_t score) {
    if (LoginGooglePlayState()) Dispatch("lb", {board, score});
}

void SDKSupervisor::SendCurrentMapProductionLev() {
    // The loop may come round without a server component; the round is then skipped, as Server()
    // would dereference null.
    if (!ServerCommunication::_instance) return;
    Server().UploadRankingData_102(std::to_string(GameDataUtils.CurrentWorld), GameDataUtils.m_CurrentTowerIndex,
                                   GameDataUtils.GetProductionTotalLevel());
}

void SDKSupervisor::LoopSendCurrentMapProductionLev() {
    Scheduler().Loop(&SendCurrentMapProductionLev, kRankingUploadSeconds, "LoopSendCurrentMapProductionLev");
}

void SDKSupervisor::GetRankData() {
    // The ranking's name must be built as in SendCurrentMapProductionLev, or this would read
    // another ranking than the one that was uploaded to.
    Server().GetRankingData_103(std::to_string(GameDataUtils.CurrentWorld), &TakeRanking);
}

void SDKSupervisor::GetInviteInfo() { Server().GetInvitationInfo_107(&TakeInvites); }
void SDKSupervisor::SetInviteSuccess(int type) { Server().UpLoadInvitationInfo_106(type, GetOtherDeviceId()); }

void SDKSupervisor::setUserInfo(std::string_view nickName, std::string_view headImgUrl) {
    Server().UpdateUserInfo_101(nickName, headImgUrl);
}

void SDKSupervisor::TellServerTheName(Callback<> then) {
    const std::string& name = GameDataUtils.myDefaultName;
    if (name.empty()) {
        // There is nothing to send, but a sign-in may be waiting to go on. The flag stays down, as
        // the server has been told nothing.
        if (then) then();
        return;
    }
    const auto taken = [this, then](const ServerInfo* reply) {
        // Without a reply the flag stays down, so the next sign-in sends the name again before it
        // binds.
        if (reply) m_ServerHasTheName = true;
        if (then) then();
    };
    Server().UpdateUserInfo_101(name, "", {this, taken});
}

void SDKSupervisor::SaveRewardData(std::string_view value, std::string_view /*key*/) {
    ServerCommunication::SaveGameData_108("saveGameData", value);
}
