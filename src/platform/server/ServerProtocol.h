#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// A reply of the game server.
struct ServerInfo {
    JsonObject jsonObject;
};

/// The wire format of the game server.
namespace ServerProtocol {

/// A request's "requestId". The upload queue may carry others.
enum RequestId : int {
    kOpenGame = 100,
    kUpdateUserInfo = 101,
    kUploadRanking = 102,
    kGetRanking = 103,
    kBindAccount = 104,
    kUploadInvitation = 106,
    kGetInvitations = 107,
    kGetGameData = 109,
    kGetActivity = 110,
    kFeedback = 112,
    kOnline = 113,
    kBuryingPoint = 114,
    kUserBehavior = 115,
    kUserBaseData = 116,
    kPush = 118,
    kGetSocialInfo = 119,
};

/// How much of a reply its caller gets: all, its "data", the saved game in that, or the ranking in that.
enum class ReplyForm { Whole, Data, GameData, Ranking };

/// A body is JSON text under four layers: gzip, Base64, DES, Base64.
std::string Encode(const JsonObject& message);
std::optional<JsonObject> Decode(std::string_view body);

ReplyForm FormOf(int requestId);
/// Nothing when the reply does not count, as one without a nonzero "result" does not.
std::optional<ServerInfo> Judge(const JsonObject& reply, ReplyForm form);

/// The "num" of a report of behaviour that has none.
inline constexpr int kNoNumber = -3;
JsonObject UserBehavior(std::string_view eventType, const std::optional<std::string>& way, int num);

}  // namespace ServerProtocol
