/*
 * Turns JSON messages into the encrypted text exchanged with the game server, and cuts a decoded
 * reply down to the part its caller wants. Outgoing messages pass through Encode; incoming text
 * passes through Decode, and Judge then narrows the result by a ReplyForm, which FormOf picks from
 * the request id. The functions keep no state between calls.
 */
#include "platform/server/ServerProtocol.h"

#include "engine/core/Log.h"
#include "engine/net/Codecs.h"
#include "platform/server/DESHelper.h"

namespace ServerProtocol {
namespace {

// 4 << 20 is 4 MiB. It limits the text that comes out of Gunzip, since a short packed body can
// expand to a far longer one.
constexpr size_t kMaxUnpackedBytes = 4 << 20;

/// The object under `key`. Where there is none, the reply still counts and is handed on as `fallback`.
JsonObject Unwrap(const JsonObject& parent, std::string_view key, const JsonObject& fallback) {
    if (parent[key].IsObject()) return parent[key].AsObject();
    Log::Error("json有误：{}", fallback.Dump());
    return fallback;
}

}  // namespace

std::string Encode(const JsonObject& message) {
    return DESHelper::Encrypt(Codecs::ToBase64(Codecs::Gzip(message.Dump())));
}

// Peels off Encode's layers from the outside in. A failure in Base64, gzip or JSON ends in an
// empty optional, without telling which layer it was.
std::optional<JsonObject> Decode(std::string_view body) {
    const std::optional<std::string> packed = Codecs::FromBase64(DESHelper::Decrypt(body));
    const std::optional<std::string> text = packed ? Codecs::Gunzip(*packed, kMaxUnpackedBytes) : std::nullopt;
    return text ? JsonObject::Parse(*text) : std::nullopt;
}

ReplyForm FormOf(int requestId) {
    switch (requestId) {
        case kGetRanking:
        case kBindAccount:
        case kGetInvitations: return ReplyForm::Data;
        case kGetGameData: return ReplyForm::GameData;
        default: return ReplyForm::Whole;
    }
}

std::optional<ServerInfo> Judge(const JsonObject& reply, ReplyForm form) {
    if (reply.GetInt("result") == 0) return std::nullopt;
    if (form == ReplyForm::Whole) return ServerInfo{reply};

    const JsonObject data = Unwrap(reply, "data", {});
    if (form == ReplyForm::Data || !reply["data"].IsObject()) return ServerInfo{data};
    if (form == ReplyForm::Ranking) return ServerInfo{Unwrap(data, "rankingData", data)};

    // The saved game is itself JSON text inside the string "v", so it needs a second parse. If
    // that fails the reply does not count, unlike one whose "data" is missing, which has already
    // returned an empty object.
    const std::optional<JsonObject> game = JsonObject::Parse(data["gameData"]["v"].AsString());
    return game ? std::optional(ServerInfo{*game}) : std::nullopt;
}

JsonObject UserBehavior(std::string_view eventType, const std::optional<std::string>& way, int num) {
    JsonObject data{{"eventType", eventType}};
    if (way) data.Set("way", *way);
    if (num != kNoNumber) data.Set("num", num);
    return data;
}

}  // namespace ServerProtocol
