#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

/// Converts between seconds, logic frames, time stamps and date-times.
class TimeHelper {
public:
    static constexpr int _gameIndexMin = 30;
    static constexpr int _gameIndexMax = 60;

    /// Logic frames per second. The frame loop keeps it near the measured frame rate.
    static inline int GameIndex = _gameIndexMax;

    static void SetGameIndexDynamic(float fps);
    /// The frames that `duration` seconds last, rounded up.
    static int TotalCaculateLogicFrameCount(float duration);

    /// The time index of a local time: its whole seconds since the local reading of the epoch. Network times, gather
    /// times, cooldowns and event times are all stored and compared this way.
    static int64_t ConvertDateTimeInt(DateTime time);
    /// The local time of a time index.
    static DateTime GetTime(int64_t timeIndex);
    /// The same from decimal text. Anything else counts as 0.
    static DateTime GetTime(std::string_view timeStamp);

    /// Milliseconds since the epoch.
    static int64_t GetTimeStamp();
    /// The same in ticks of 100 ns.
    static int64_t GetTimeStampTicks();
    /// Whole seconds since a stamp from GetTimeStamp.
    static int CaculateGapTime(int64_t span);

    /// These three read the device's local time.
    static DateTime GetCurrentTime() { return Clock::Now(); }
    static DateTime CaculateFinishTime(TimeSpan span) { return Clock::Now() + span; }
    static std::string getDateTime(std::string_view format) { return Clock::Now().ToString(format); }
};

/// A developer's stopwatch.
struct TimerCounter {
    TimerCounter(std::string tag, float threshold) : logTag(std::move(tag)), threshold(threshold) {}

    /// Warns of the milliseconds that have passed, whatever the threshold.
    void Log() const;

    std::string logTag;
    DateTime orginTime = TimeHelper::GetCurrentTime();
    float threshold;
};
