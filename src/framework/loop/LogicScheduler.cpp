/*
 * Keeps timers in one list that OnLoginLoop walks each tick, firing those whose frame or second
 * has come. List sets a unit's end and appends it; Fire runs it, removes that listing and lists a
 * repeating unit again. Units are shared, so two listings of one key have the same callback and
 * end.
 */
#include "framework/loop/LogicScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/loop/TimeHelper.h"

namespace {

/// At least one, or the tick would never end.
int FramesPerPeriod(float period) { return std::max(1, TimeHelper::TotalCaculateLogicFrameCount(period)); }

/// Also at least a frame's worth, for the same reason.
double SecondsPerPeriod(float period) { return std::max(static_cast<double>(period), 1.0 / TimeHelper::_gameIndexMax); }

}  // namespace

LogicScheduler::LogicScheduler(const int& logicLoopIndex) : m_LogicLoopIndex(logicLoopIndex) { s_Current = this; }

void LogicScheduler::Schedule(Callback<> callback, float delay, std::string_view key) {
    if (!callback) return;
    const auto pending = FindKey(key);
    // Overwriting the pending unit also clears its period, so a repeating timer becomes a single
    // run.
    const Listing unit = pending != mScheduleList.end() ? *pending : std::make_shared<ScheduleUnit>();
    *unit = {.callback = std::move(callback), .key = std::string(key)};
    List(unit, TimeHelper::TotalCaculateLogicFrameCount(delay));
}

void LogicScheduler::Restart(Callback<> callback, float delay, std::string_view key) {
    UnScheduleAll(key);
    Schedule(std::move(callback), delay, key);
}

void LogicScheduler::Loop(Callback<> callback, float period, std::string_view key, TimerPace pace) {
    // Listed before the first run, so that a callback which unschedules its own key finds
    // something to cancel.
    Repeat(callback, period, key, pace);
    callback();
}

void LogicScheduler::Repeat(Callback<> callback, float period, std::string_view key, TimerPace pace) {
    UnScheduleAll(key);
    ScheduleUnit unit{.callback = std::move(callback), .key = std::string(key), .period = period};
    // Only the starting point; List adds the first period to it.
    if (pace == TimerPace::Seconds) unit.endSeconds = Time::UnscaledSinceStart();
    List(std::make_shared<ScheduleUnit>(std::move(unit)), FramesPerPeriod(period));
}

void LogicScheduler::UnSchedule(std::string_view key) {
    const auto pending = FindKey(key);
    if (pending != mScheduleList.end()) mScheduleList.erase(pending);
}

void LogicScheduler::UnScheduleAll(std::string_view key) {
    std::erase_if(mScheduleList, [key](const Listing& unit) { return unit->HasKey(key); });
}

bool LogicScheduler::IsPending(std::string_view key) const { return FindKey(key) != mScheduleList.end(); }

void LogicScheduler::OnLoginLoop() {
    // A callback that has become empty, as when its owner is gone, must not be fired.
    std::erase_if(mScheduleList, [](const Listing& unit) { return !unit->callback; });
    // Callbacks change the list, so it is walked by index and its length is read again after every step.
    for (size_t i = 0; i < mScheduleList.size();) {
        if (!mScheduleList[i]->IsDue(m_LogicLoopIndex)) {
            ++i;
        } else {
            // The index stays, because Fire removes this listing and the next one moves into its
            // place.
            Fire(mScheduleList[i]);
        }
    }
}

std::vector<LogicScheduler::Listing>::const_iterator LogicScheduler::FindKey(std::string_view key) const {
    return std::find_if(mScheduleList.begin(), mScheduleList.end(),
                        [key](const Listing& unit) { return unit->HasKey(key); });
}

bool LogicScheduler::ScheduleUnit::IsDue(int frameIndex) const {
    return endSeconds ? Time::UnscaledSinceStart() >= *endSeconds : frameIndex >= endFrameIndex;
}

void LogicScheduler::List(const Listing& unit, int frames) {
    unit->endFrameIndex = Truncate(static_cast<double>(m_LogicLoopIndex) + frames);
    // From the end of the last period and not from now, so that the periods add up to the seconds that have passed.
    if (unit->endSeconds) *unit->endSeconds += SecondsPerPeriod(*unit->period);
    mScheduleList.push_back(unit);
}

// Taken by value: the callback may cancel its own timer or make the list reallocate, and the unit
// has to outlive that.
void LogicScheduler::Fire(Listing unit) {
    Guarded("A timer", unit->callback);
    const auto listing = std::find(mScheduleList.begin(), mScheduleList.end(), unit);
    // The callback cancelled or restarted its own key, so the old unit must not be listed again.
    if (listing == mScheduleList.end()) return;
    mScheduleList.erase(listing);
    if (unit->period) List(unit, FramesPerPeriod(*unit->period));
}
