#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

/// What the period of a repeating timer is counted in. Frames, at the measured rate but never fewer than 30 a second,
/// suit animation and polling. The running time, and the countdowns of seconds that the player watches, keep to the
/// seconds of the frames themselves, as the lines' earnings do, however slowly the frames run.
enum class TimerPace { Frames, Seconds };

/// The game's timers. They count logic frames, or the seconds of the frames, so they stand still while no frames run,
/// and each ends with the owner of its callback or with the scene. A key lets a timer be cancelled; timers without one
/// are independent.
///
///     Scheduler().Schedule({this, &Toast::Hide}, 2);
///     Scheduler().Loop({this, &ChestTab::RefreshCountdown}, 1, "ChestCountdown", TimerPace::Seconds);
///     Scheduler().UnSchedule("ChestCountdown");
class LogicScheduler : public Object {
public:
    /// Becomes the one that Scheduler() gives. `logicLoopIndex` is the frame counter of the loop that owns it.
    explicit LogicScheduler(const int& logicLoopIndex);

    /// Empty outside a game scene.
    static Ref<LogicScheduler> Current() { return s_Current; }

    /// Runs `callback` once after `delay` seconds; a timer may schedule its own key again from its callback.
    /// Scheduling a key that is pending replaces its callback and time, and lists it once more: it then runs twice
    /// when due, and takes two UnSchedule calls to cancel. Use Restart where that would pay or step twice.
    void Schedule(Callback<> callback, float delay, std::string_view key = {});
    /// Schedule, after cancelling everything that is pending under the key.
    void Restart(Callback<> callback, float delay, std::string_view key);
    /// Runs `callback` now and then every `period` seconds, in place of whatever is pending under the key, until the
    /// key is unscheduled. The callback may do that itself. At the pace of seconds, every period that has passed runs,
    /// even where one frame spans two.
    void Loop(Callback<> callback, float period, std::string_view key, TimerPace pace = TimerPace::Frames);
    /// Loop, without the first run.
    void Repeat(Callback<> callback, float period, std::string_view key, TimerPace pace = TimerPace::Frames);

    /// Cancels the first listing of the key.
    void UnSchedule(std::string_view key);
    void UnScheduleAll(std::string_view key);
    bool IsPending(std::string_view key) const;

    /// One tick: runs the timers that are due, in the order in which they were listed.
    void OnLoginLoop();

private:
    struct ScheduleUnit {
        int endFrameIndex = 0;
        Callback<> callback;
        std::string key;
        std::optional<float> period;
        /// For the pace of seconds: when the next period ends, in the frames' seconds since the start.
        std::optional<double> endSeconds;

        bool IsDue(int frameIndex) const;

        bool HasKey(std::string_view wanted) const { return !wanted.empty() && key == wanted && callback; }
    };
    using Listing = std::shared_ptr<ScheduleUnit>;

    std::vector<Listing>::const_iterator FindKey(std::string_view key) const;
    void List(const Listing& unit, int frames);
    void Fire(Listing unit);

    static inline Ref<LogicScheduler> s_Current;

    const int& m_LogicLoopIndex;
    std::vector<Listing> mScheduleList;
};

/// The timers of the running game scene.
inline LogicScheduler& Scheduler() { return *LogicScheduler::Current(); }
