/*
 * The game calls its host by method name, and Call looks that name up in three tables: methods
 * that return a value, methods that act, and methods that are only logged. Results that come
 * later, such as a sign-in or the end of an advertisement, travel back as posted messages. The
 * constructor fills the gaps in the settings, with a local server if need be, before it registers
 * the host with the engine. The destructor withdraws the host first and closes the connections
 * before the server member is destroyed.
 */
#include "host/DesktopHost.h"

#include <SDL.h>

#include <map>

#include "engine/Engine.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Settings.h"
#include "engine/net/Codecs.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "host/HostToast.h"
#include "host/SdkMessages.h"
#include "host/server/LocalServer.h"

namespace {

// Only the existence of this file counts, not its content: it carries the sign-in over to the next
// start.
constexpr std::string_view kGamesServiceMark = "games_service";
constexpr std::string_view kPackage = "com.tillhold.game";
/// Stands in while the settings name no store page. The name is reserved, and it is never opened.
constexpr std::string_view kNoStoreUrl = "https://store.tillhold.invalid/";
constexpr int kProbeCount = 5;
constexpr int kTokenDays = 60;
// A tick is 100 nanoseconds, so 1,000 milliseconds after the Unix epoch is 10,000,000 ticks.
constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr size_t kMaxUnpackedBytes = 4 << 20;

// Whichever step fails, the result is an empty string, so the game cannot tell damaged text from
// packed emptiness. The limit keeps a short text from unpacking into a huge one.
std::string Unpack(std::string_view text) {
    return Codecs::Gunzip(Codecs::FromBase64(text).value_or(""), kMaxUnpackedBytes).value_or("");
}

std::string ParamsText() { return Settings::Current().params.empty() ? "" : Settings::Current().params.Dump(); }

/// With no app store to bring an invitation, the player names the friend's device in the settings' parameters.
const std::string& InvitingDevice() { return Settings::Current().params["invitedBy"].AsString(); }

/// True, for "there is an SDK".
bool StartSdk() {
    Advertiser::AnnounceAll();
    // The message does not say who invited the player; the game gets that device from the "ode"
    // method.
    if (!InvitingDevice().empty()) PostSdkMessage(SdkMessageType::Invited, {});
    return true;
}

/// The file's name in the data folder; nothing when it cannot be written.
std::optional<std::string> SaveSharedPicture(const Bitmap& picture) {
    const std::string stem = "shared/" + Clock::Now().ToString("yyyy-MM-dd_HH-mm-ss");
    std::string name = stem + ".png";
    // Names are exact to the second, so a second picture within the same second gets "_2" and a
    // third "_3" instead of replacing the first.
    for (int copy = 2; DataFolder::Exists(name); ++copy) name = fmt::format("{}_{}.png", stem, copy);
    return DataFolder::Write(name, picture.EncodePng()) ? std::optional(name) : std::nullopt;
}

}  // namespace

DesktopHost::DesktopHost(Engine& engine)
    : m_Engine(engine),
      m_DeviceId(Device::UniqueIdentifier()),
      m_SessionTicks(Clock::UtcNow().UnixMilliseconds() * kTicksPerMillisecond),
      m_InGamesService(DataFolder::Exists(kGamesServiceMark)),
      m_Log(DataFolder::Root() / "host.log"),
      m_Advertiser(engine) {
    Settings& settings = Settings::Current();
    // One gap is enough to start the server, but a setting that is present is kept. With a server
    // host given and no time probes, the local server is used for the time alone.
    if (settings.serverHost.empty() || settings.timeProbes.empty()) StartLocalServer();
    if (settings.storeUrl.empty()) settings.storeUrl = kNoStoreUrl;
    // Registration comes last. If the server fails to start, the constructor throws before the
    // engine holds a pointer to a host that was never finished.
    m_Engine.GetServices().SetHost(this);
}

DesktopHost::~DesktopHost() {
    m_Engine.GetServices().SetHost(nullptr);
    Http::Close();  // or the server would wait for our half-made connections before it stops
}

void DesktopHost::StartLocalServer() {
    try {
        m_Server = std::make_unique<LocalServer>();
    } catch (const std::exception& error) {
        throw StartupError(fmt::format("Cannot start the local game server: {}.", error.what()));
    }
    // The HTTP client learns the name, port and certificate before the settings send any request
    // there. A failed start has thrown by now and leaves the settings untouched.
    Http::SetLocalServer(std::string(LocalServer::kName), m_Server->Port(), m_Server->CertificatePem());

    Settings& settings = Settings::Current();
    if (settings.serverHost.empty()) settings.serverHost = LocalServer::kName;
    // The list holds five copies of the same local address.
    if (settings.timeProbes.empty()) settings.timeProbes.assign(kProbeCount, LocalServer::TimeUrl());
}

JsonValue DesktopHost::Call(std::string_view method, const JsonArray& arguments) {
    using Self = DesktopHost&;
    using Args = const JsonArray&;
    // The lambdas capture nothing, so they convert to plain function pointers. The tables are
    // built once, at the first call, and get the host as an argument each time.
    static const std::map<std::string_view, JsonValue (*)(Self, Args)> kQuestions = {
        {"aa", [](Self, Args) -> JsonValue { return StartSdk(); }},
        {"params", [](Self, Args) -> JsonValue { return ParamsText(); }},
        {"co", [](Self host, Args) -> JsonValue { return host.DescribeDevice().Dump(); }},
        {"de", [](Self host, Args) -> JsonValue { return host.m_DeviceId; }},
        {"ode", [](Self, Args) -> JsonValue { return InvitingDevice(); }},
        {"kk", [](Self, Args) -> JsonValue { return Settings::Current().developer; }},
        {"st", [](Self host, Args) -> JsonValue { return host.m_SessionTicks; }},
        {"nh", [](Self, Args) -> JsonValue { return 0; }},
        {"iglb", [](Self host, Args) -> JsonValue { return host.m_InGamesService ? 1 : 0; }},
        {"enc", [](Self, Args args) -> JsonValue { return Codecs::ToBase64(Codecs::Gzip(args[0].AsString())); }},
        {"dec", [](Self, Args args) -> JsonValue { return Unpack(args[0].AsString()); }},
    };
    // These return null to the game; where there is an outcome, it follows as a message.
    static const std::map<std::string_view, void (*)(Self, Args)> kOrders = {
        {"cc", [](Self host, Args args) { host.m_Advertiser.Show(args[0].AsString()); }},
        {"ll", [](Self host, Args) { host.SignIn(); }},
        {"glb", [](Self host, Args) { host.SignInToGamesService(); }},
        {"lbs", [](Self, Args) { HostToast::Show("Host_ScoresKept", "trophy"); }},
        {"ss", [](Self host, Args args) { host.Share(args); }},
        {"cp", [](Self host, Args args) { host.CopyText(args[0].AsString()); }},
        {"showConsent", [](Self, Args) { HostToast::Show("Host_Privacy", "lock"); }},
        {Bridge::kOpenUrl, [](Self host, Args args) { host.OpenUrl(args[0].AsString()); }},
        // These two get keys, which stay out of the log. The first answers once its configuration is up to date.
        {"designEvents.start",
         [](Self, Args) {
             Bridge::Post({{"function", "designEvents.start"}});
         }},
        {"levelEvents.start", [](Self, Args) {}},
    };
    // These have no effect on a desktop. The second text is the word under which the log records
    // the call and its arguments.
    static const std::map<std::string_view, std::string_view> kOnlyRecorded = {
        {"jj", "resumed"},
        {"ii", "paused"},
        {"pp", "ad placement"},
        {"dd", "banner removed"},
        {"ff", "level unlocked"},
        {"lb", "score"},
        {"nf", "notification"},
        {"hh", "progress event"},
        {"designEvents.add", "design event"},
        {"levelEvents.begin", "level begun"},
        {"levelEvents.finish", "level finished"},
    };

    if (kQuestions.contains(method)) return kQuestions.at(method)(*this, arguments);
    if (kOrders.contains(method)) {
        kOrders.at(method)(*this, arguments);
    } else if (kOnlyRecorded.contains(method)) {
        Record(kOnlyRecorded.at(method), arguments);
    } else {
        // An unknown name is reported, and the game still gets null like after an order.
        Log::Fault("The host has no method \"{}\"", method);
    }
    return nullptr;
}

void DesktopHost::Update() { m_Advertiser.Update(); }

JsonObject DesktopHost::DescribeDevice() const {
    return {{"os", SDL_GetPlatform()}, {"appName", "Tillhold"},
            {"channel", "desktop"},    {"appVerName", Device::AppVersion()},
            {"deviceId", m_DeviceId},  {"apiPackageName", kPackage},
            {"packageName", kPackage}};
}

void DesktopHost::SignIn() {
    // Each sign-in makes a new token that expires 60 days from now. The local server asks only
    // that it is not empty.
    const JsonObject token{{"accessToken", "local-" + Random::Guid()},
                           {"expiresTime", Clock::UtcNow().AddDays(kTokenDays).UnixMilliseconds()}};
    PostSdkMessage(SdkMessageType::SignIn, {{"status", 1}, {"data", token}});
}

void DesktopHost::SignInToGamesService() {
    // The flag is set whether or not the file can be written, so "iglb" answers 1 for the rest of
    // this run in either case.
    m_InGamesService = true;
    DataFolder::Write(kGamesServiceMark, "signed in\n");
    HostToast::Show("Host_ScoresKept", "trophy");
}

void DesktopHost::Share(const JsonArray& arguments) {
    // The values are positions in the argument array, so their order must match what the game
    // passes.
    enum Argument { kType, kTitle, kDescription, kGifName, kImage, kKey };
    const std::optional<Bitmap> picture = Bitmap::Decode(Codecs::FromBase64(arguments[kImage].AsString()).value_or(""));
    const std::optional<std::string> file = picture ? SaveSharedPicture(*picture) : std::nullopt;
    // The log gets the saved file's name, or an empty text, but not the image data.
    Record("share", {arguments[kType], arguments[kTitle], arguments[kDescription], arguments[kKey], file.value_or("")});
    // Sharing fails only if a picture was decoded and could not be saved. Without a picture, or
    // with one that cannot be decoded, the status is 1.
    PostSdkMessage(SdkMessageType::Share, {{"status", picture && !file ? 0 : 1}});
    if (file) {
        HostToast::Show("Host_PictureSaved", "share", (DataFolder::Root() / *file).string());
    } else {
        HostToast::Show("Host_NothingPosted", "share");
    }
}

void DesktopHost::CopyText(const std::string& text) {
    // The text is remembered even on a virtual clock, so a test can read it while the real
    // clipboard stays as it is.
    m_LastCopiedText = text;
    if (!Clock::IsVirtual() && SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy: {}", SDL_GetError());
}

void DesktopHost::OpenUrl(const std::string& url) {
    // Anything but a web address is dropped before it is remembered or handed to the system.
    if (!Http::IsWebUrl(url)) return;
    m_LastOpenedUrl = url;
    if (url == kNoStoreUrl) {
        HostToast::Show("Host_NoStore", "heart");
    } else if (!Clock::IsVirtual() && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Cannot open {}: {}", url, SDL_GetError());
        HostToast::Show("Host_NoBrowser", "globe", url);
    }
}

void DesktopHost::Record(std::string_view what, const JsonArray& details) {
    m_Log.Write(fmt::format("{} {}", what, details.Dump()));
}
