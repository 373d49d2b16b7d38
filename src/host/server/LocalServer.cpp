#include "host/server/LocalServer.h"

#include <fmt/core.h>

#include "engine/core/Settings.h"
#include "engine/net/Codecs.h"
#include "engine/render/Sprite.h"

namespace {

constexpr std::string_view kGamePath = "/v1GameInterface";
constexpr std::string_view kTimePath = "/time";
constexpr std::string_view kAvatarPath = "/avatar.png";
constexpr size_t kMaxUnpackedBytes = 1 << 20;

constexpr int kOk = 200;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;

std::string UrlOf(std::string_view path) { return fmt::format("https://{}{}", LocalServer::kName, path); }

HttpResponse Respond(int status, std::string body, std::string type = "text/plain") {
    return {.status = status,
            .headers = {{"Date", Http::FormatDate(Clock::UtcNow())}, {"Content-Type", std::move(type)}},
            .body = std::move(body)};
}

std::string Seal(const JsonObject& message, std::string_view key) {
    return Codecs::ToBase64(Codecs::DesEncrypt(Codecs::ToBase64(Codecs::Gzip(message.Dump())), key));
}

std::optional<JsonObject> Unseal(std::string_view body, std::string_view key) {
    std::optional<std::string> layer = Codecs::FromBase64(body);
    if (layer) layer = Codecs::DesDecrypt(*layer, key);
    if (layer) layer = Codecs::FromBase64(*layer);
    if (layer) layer = Codecs::Gunzip(*layer, kMaxUnpackedBytes);
    return layer ? JsonObject::Parse(*layer) : std::nullopt;
}

}  // namespace

std::string LocalServer::TimeUrl() { return UrlOf(kTimePath); }

LocalServer::LocalServer()
    : m_Key(Settings::Current().serverKey),
      m_AvatarPng(Sprite::Load("Sprite/Host/avatar").Rasterize(2).EncodePng()),
      m_Game(UrlOf(kAvatarPath)),
      m_Certificate(std::string(kName)),
      m_Listener(m_Certificate, [this](const HttpRequest& request) { return Route(request); }) {}

HttpResponse LocalServer::Route(const HttpRequest& request) {
    const std::string path = request.url.substr(0, request.url.find('?'));
    if (request.body && path.ends_with(kGamePath)) return ServeGame(*request.body);  // the debug endpoint too
    if (path == kTimePath) return Respond(kOk, "");
    if (path == kAvatarPath) return Respond(kOk, m_AvatarPng, "image/png");
    return Respond(kNotFound, "There is no such page.");
}

HttpResponse LocalServer::ServeGame(const std::string& body) {
    const std::optional<JsonObject> envelope = Unseal(body, m_Key);
    if (!envelope) return Respond(kBadRequest, "The request cannot be decoded.");
    return Respond(kOk, Seal(m_Game.Answer(*envelope), m_Key));
}
