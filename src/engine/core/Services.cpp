/*
 * Starts the engine's process-wide services in a fixed order, serves them once a frame and shuts
 * them down. Open needs the data folder before it can read the settings and preferences kept
 * there. A start that fails and the destructor both end in Close. In between, BeginFrame takes in
 * replies and messages, EndFrame commits, and problems with the saved data wait as notices until
 * TakeNotices.
 */
#include "engine/core/Services.h"

#include <csignal>
#include <random>
#include <utility>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/net/Bridge.h"
#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace {

constexpr std::string_view kSettingsFile = "settings.json";
constexpr std::string_view kPreferencesFile = "preferences.db";

bool g_Running = false;

uint64_t FreshSeed() {
    std::random_device device;
    // One draw gives 32 bits, so two are joined to fill the seed.
    return (uint64_t{device()} << 32) | device();
}

// A missing file means the defaults, but one that cannot be read or is rejected stops the start.
Settings LoadSettings() {
    if (!DataFolder::Exists(kSettingsFile)) return {};
    try {
        const std::optional<std::string> text = DataFolder::Read(kSettingsFile);
        // Caught just below, so that this failure gets the same message with the file's path.
        if (!text) throw std::invalid_argument("it cannot be read");
        Settings settings = Settings::Parse(*text);
        // A relative path counts from the data folder; an absolute one replaces the root when the
        // two are joined.
        if (!settings.serverCaFile.empty()) settings.serverCaFile = DataFolder::Root() / settings.serverCaFile;
        return settings;
    } catch (const std::invalid_argument& error) {
        throw StartupError(
            fmt::format("Cannot use {}: {}.", (DataFolder::Root() / kSettingsFile).string(), error.what()));
    }
}

}  // namespace

Services::Services(const ServiceOptions& options) : m_WaitForRequests(options.virtualStart && options.waitForRequests) {
    // Stands outside the try block, because Close would shut down the services of the instance
    // that is already running.
    if (std::exchange(g_Running, true)) throw StartupError("The engine's services are already running.");
    try {
        Open(options);
    } catch (const std::exception& error) {
        // A constructor that throws gets no destructor call, so whatever Open had started is
        // closed here.
        Close();
        throw StartupError(error.what());
    }
}

Services::~Services() {
    // The commit must come before Close shuts the preferences, and the resets run while the
    // services are still open.
    Preferences::Commit();
    StaticReset::RunAll();
    Close();
}

void Services::Open(const ServiceOptions& options) {
    std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is a failed write, not the end of the game
    if (options.virtualStart) {
        Clock::UseVirtual(*options.virtualStart, options.zoneOffset);
    } else {
        Clock::UseReal();
    }
    // Tests whether a seed was given, not its value, so 0 is a seed like any other.
    Random::Seed(options.seed ? *options.seed : FreshSeed());
    Device::SetLocale(options.systemLanguage);

    const auto folder = options.dataFolder.empty() ? DataFolder::DefaultRoot() : options.dataFolder;
    DataFolder::Open(folder, options.durableCommits);
    Settings::Current() = LoadSettings();
    // A damaged save does not stop the start: a path comes back, and the player is told through a
    // notice.
    if (const auto damaged = Preferences::Open(DataFolder::Root() / kPreferencesFile, options.durableCommits)) {
        m_Notices.push_back({Notice::Kind::SaveSetAside, *damaged});
        Log::Error("The saved game is damaged, so a new one was started. The old file is kept as {}.",
                   damaged->string());
    }
}

// May follow an Open that stopped half way. Clock, settings and network flag return to their start
// state, so that the next Services does not inherit them.
void Services::Close() {
    Http::Close();
    Bridge::Close();
    Preferences::Close();
    DataFolder::Close();
    Settings::Current() = {};
    Device::SetNetworkReachable(true);
    Clock::UseReal();
    g_Running = false;
}

void Services::BeginFrame() {
    Http::Poll(m_WaitForRequests);
    Bridge::Update();
}

void Services::EndFrame() {
    const bool failed = !Preferences::Commit();
    // Only the change from working to failing is reported. Frames that go well, fail, fail, well,
    // fail give two notices, not three.
    if (failed && !m_SaveFailing) m_Notices.push_back({Notice::Kind::SaveFailing, DataFolder::Root()});
    m_SaveFailing = failed;
}

std::vector<Notice> Services::TakeNotices() { return std::exchange(m_Notices, {}); }

void Services::SetHost(Host* host) { Bridge::SetHost(host); }
