#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/Bridge.h"
#include "host/Advertiser.h"
#include "host/BoundedLog.h"

class Engine;
class LocalServer;

/// What a phone's host app and the publisher would provide, on a desktop: the SDK, the analytics services, and a game
/// server and time source wherever the settings name none. Nothing of it leaves the machine.
///
/// Make it right after the engine and destroy it first. On a virtual clock, which means a test, it opens no browser
/// and leaves the clipboard alone.
class DesktopHost final : public Host {
public:
    /// Throws StartupError.
    explicit DesktopHost(Engine& engine);
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override;

    JsonValue Call(std::string_view method, const JsonArray& arguments) override;
    void Update() override;

    /// What the game last asked to open, and to copy.
    const std::string& LastOpenedUrl() const { return m_LastOpenedUrl; }
    const std::string& LastCopiedText() const { return m_LastCopiedText; }

private:
    void StartLocalServer();
    JsonObject DescribeDevice() const;
    void SignIn();
    void SignInToGamesService();
    void Share(const JsonArray& arguments);
    void CopyText(const std::string& text);
    void OpenUrl(const std::string& url);
    void Record(std::string_view what, const JsonArray& details);

    Engine& m_Engine;
    const std::string m_DeviceId;
    const int64_t m_SessionTicks;
    bool m_InGamesService;
    BoundedLog m_Log;
    Advertiser m_Advertiser;
    std::unique_ptr<LocalServer> m_Server;
    std::string m_LastOpenedUrl;
    std::string m_LastCopiedText;
};
