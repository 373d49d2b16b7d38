#pragma once

#include <array>
#include <optional>
#include <string_view>

/// Measures the frame rate, keeps TimeHelper::GameIndex in step with it, and sums it up for analytics.
class FrameRateMeter {
public:
    /// Counts a frame. Every 50 seconds it gives the name of the analytics event for the mean rate.
    std::optional<std::string_view> CaculateFPS(float frameSeconds);
    float FPS() const { return m_FPS; }

private:
    std::string_view GAEvent_FPS() const;

    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 60;
    /// The seconds of the analytics window, and a sample for every ten of them; 0 is no sample.
    float timePassedTowMin = 0;
    std::array<int, 6> fpsArray{};
};
