/*
 * Turns frame durations into two results: a rate measured over a little more than two seconds,
 * which also sets the logic frame rate, and an analytics event averaged over a longer window. Both
 * accumulate in CaculateFPS, which expects one call per frame.
 */
#include "framework/loop/FrameRateMeter.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Math.h"
#include "framework/loop/TimeHelper.h"

namespace {

constexpr float fpsMeasuringDelta = 2;
constexpr int kSecondsPerSample = 10;
constexpr int kLastSample = 5;
constexpr int kRatesPerEvent = 10;
constexpr std::array<std::string_view, 6> kRateEvents = {"FPS_1to10",  "FPS_10to20", "FPS_21to30",
                                                         "FPS_31to40", "FPS_41to50", "FPS_51more"};

}  // namespace

std::optional<std::string_view> FrameRateMeter::CaculateFPS(float frameSeconds) {
    ++m_FrameCount;
    timePassed += frameSeconds;
    timePassedTowMin += frameSeconds;
    if (timePassed > fpsMeasuringDelta) {
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        TimeHelper::SetGameIndexDynamic(m_FPS);
        m_FrameCount = 0;
        timePassed = 0;
    }
    if (timePassedTowMin <= 0) return std::nullopt;

    const int seconds = Truncate(timePassedTowMin);
    const int passindex = seconds / kSecondsPerSample;
    // Frames within the same second overwrite one slot, so the last one counts. A long frame can
    // skip that second and leave the slot at 0, and one that jumps past the sixth slot must not
    // write at all.
    if (passindex <= kLastSample && seconds % kSecondsPerSample == 0) fpsArray[passindex] = Truncate(m_FPS);
    if (passindex < kLastSample) return std::nullopt;

    const std::string_view event = GAEvent_FPS();
    timePassedTowMin = 0;
    fpsArray = {};
    return event;
}

std::string_view FrameRateMeter::GAEvent_FPS() const {
    const auto samples = std::count_if(fpsArray.begin(), fpsArray.end(), [](int rate) { return rate != 0; });
    const int mean = samples > 0 ? std::accumulate(fpsArray.begin(), fpsArray.end(), 0) / samples : 0;
    // Subtracting 1 puts 10 in the first class and 11 in the second; 51 and above share the last.
    return kRateEvents[std::clamp<int>((mean - 1) / kRatesPerEvent, 0, kRateEvents.size() - 1)];
}
