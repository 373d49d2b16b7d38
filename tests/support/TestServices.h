#pragma once

#include <optional>

#include "engine/core/Services.h"
#include "support/TempFolder.h"

/// The engine's services on a temporary data folder, with a fixed seed and a virtual clock that starts on Monday
/// 2026-03-02 at 09:00 UTC. Make it the first member of a fixture that needs preferences, time or random numbers.
class TestServices {
public:
    TestServices() { Restart(); }

    /// Stops and starts again on the same folder and at the same time of day, with clean statics.
    void Restart() {
        const DateTime now = m_Services ? Clock::UtcNow() : DateTime(2026, 3, 2, 9);
        m_Services.reset();
        m_Services.emplace(ServiceOptions{
            .dataFolder = Folder(), .seed = 1, .virtualStart = now, .systemLanguage = "en", .durableCommits = false});
    }

    const std::filesystem::path& Folder() const { return m_Folder.Path(); }
    Services* operator->() { return &*m_Services; }

private:
    TempFolder m_Folder;
    std::optional<Services> m_Services;
};
