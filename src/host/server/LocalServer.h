#pragma once

#include <string>
#include <string_view>

#include "host/server/Certificate.h"
#include "host/server/GameService.h"
#include "host/server/HttpsListener.h"

/// The game server of a player who has named no other: the real protocol over real HTTPS, inside this process. Its
/// date header follows the engine's clock, so it is the source of the time too.
class LocalServer {
public:
    /// A reserved name, which only this process's HTTP client knows how to reach.
    static constexpr std::string_view kName = "local.tillhold.invalid";
    static std::string TimeUrl();

    /// Throws std::runtime_error.
    LocalServer();

    int Port() const { return m_Listener.Port(); }
    std::string CertificatePem() const { return m_Certificate.Pem(); }

private:
    HttpResponse Route(const HttpRequest& request);
    HttpResponse ServeGame(const std::string& body);

    const std::string m_Key;
    const std::string m_AvatarPng;
    GameService m_Game;
    Certificate m_Certificate;
    /// Last, so that its threads see everything above, and end before it does.
    HttpsListener m_Listener;
};
