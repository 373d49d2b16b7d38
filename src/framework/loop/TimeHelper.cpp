/*
 * Holds the conversions between seconds and logic frames, which depend on the current GameIndex,
 * and between local times and time indexes, which both count from LocalEpoch and so undo each
 * other to the whole second.
 */
#include "framework/loop/TimeHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Strings.h"

namespace {

constexpr int64_t kTicksPerMicrosecond = 10;

const StaticReset kReset([] { TimeHelper::GameIndex = TimeHelper::_gameIndexMax; });

DateTime LocalEpoch() { return Clock::ToLocal(DateTime()); }

}  // namespace

void TimeHelper::SetGameIndexDynamic(float fps) {
    // Rounded up, then limited: 44.2 gives 45, 12 gives 30 and 144 gives 60.
    GameIndex = std::clamp(Truncate(std::ceil(fps)), _gameIndexMin, _gameIndexMax);
}

int TimeHelper::TotalCaculateLogicFrameCount(float duration) {
    // At a GameIndex of 45, 1.5 seconds are 67.5 frames and become 68. The count is fixed here, so
    // later rate changes do not affect it.
    return Truncate(std::ceil(static_cast<float>(GameIndex) * duration));
}

int64_t TimeHelper::ConvertDateTimeInt(DateTime time) { return (time - LocalEpoch()).WholeSeconds(); }

DateTime TimeHelper::GetTime(int64_t timeIndex) { return LocalEpoch().AddSeconds(static_cast<double>(timeIndex)); }

DateTime TimeHelper::GetTime(std::string_view timeStamp) { return GetTime(Strings::ParseLong(timeStamp).value_or(0)); }

int64_t TimeHelper::GetTimeStamp() { return Clock::UtcNow().UnixMilliseconds(); }

int64_t TimeHelper::GetTimeStampTicks() { return (Clock::UtcNow() - DateTime()).microseconds * kTicksPerMicrosecond; }

int TimeHelper::CaculateGapTime(int64_t span) {
    // A gap of 2999 milliseconds counts as 2 seconds.
    return Truncate((static_cast<double>(GetTimeStamp()) - static_cast<double>(span)) / 1000);
}

void TimerCounter::Log() const {
    ::Log::Warning("Invoke:{0} 耗时:{1}毫秒", logTag, (TimeHelper::GetCurrentTime() - orginTime).TotalMilliseconds());
}
