#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

class Host;

/// The game cannot start. The message is one line for the player.
class StartupError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Something about the data folder that the player must be told. The game words it.
struct Notice {
    enum class Kind {
        /// A saved game that could not be read was renamed, and a new one begun.
        SaveSetAside,
        /// The preferences could not be written. The engine keeps trying every frame.
        SaveFailing,
    };
    Kind kind;
    /// The file that was set aside, or the folder that cannot be written.
    std::filesystem::path path;
};

struct ServiceOptions {
    /// Created when missing. Empty means $XDG_DATA_HOME/tillhold.
    std::filesystem::path dataFolder;
    /// Without one, every run differs.
    std::optional<uint64_t> seed;
    /// In UTC. With one, the clock is virtual and moves only by Clock::Advance.
    std::optional<DateTime> virtualStart;
    /// Local time minus UTC, for the virtual clock.
    TimeSpan zoneOffset;
    /// A locale name such as "de" or "zh_TW". Empty means the environment's.
    std::string systemLanguage;
    /// Whether a commit waits for the disk. Tests need not.
    bool durableCommits = true;
    /// With a virtual clock, BeginFrame waits for the requests in flight, so that a reply always takes one frame.
    bool waitForRequests = true;
};

/// Sets up, for as long as it lives, everything of the engine that has no picture: data folder, settings,
/// preferences, clock, random numbers, HTTP and the bridge. One at a time. A test of rules needs nothing else.
class Services {
public:
    /// Throws StartupError.
    explicit Services(const ServiceOptions& options);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    /// Commits the preferences and runs every StaticReset.
    ~Services();

    /// Delivers HTTP replies, updates the host and delivers its messages.
    void BeginFrame();
    /// Commits the preferences.
    void EndFrame();
    /// What the player must be shown, each once, in the order it happened.
    std::vector<Notice> TakeNotices();
    /// Changes ServiceOptions::waitForRequests, for a test of a server that is slow to answer.
    void SetWaitForRequests(bool wait) { m_WaitForRequests = wait; }
    /// The host must outlive its time here; null takes it away.
    void SetHost(Host* host);

private:
    void Open(const ServiceOptions& options);
    void Close();

    std::vector<Notice> m_Notices;
    bool m_WaitForRequests = false;
    bool m_SaveFailing = false;
};
