/*
 * Moves a position through a clip in stretches that end at the clip's bounds at the latest, and
 * collects the events along them. Advance splits the time into stretches and MoveTo walks one.
 * Both share the position and a flag that lets events exactly at its start count.
 */
#include "engine/animation/Playhead.h"

void Playhead::Begin() {
    m_AtStartingPoint = true;
    m_Returning = false;
}

Playhead::Progress Playhead::Advance(float seconds, float length, Wrap wrap, const std::vector<ClipEvent>& events) {
    Progress progress;
    if (seconds == 0) return progress;
    time = std::clamp(time, 0.0f, length);
    // A very long time then loses whole round trips, so a ping-pong keeps its direction: at length
    // 1, 9.5 becomes 3.5.
    float remaining = std::abs(seconds);
    // After a long stall one round's events are enough.
    if (length > 0 && remaining > 4 * length) remaining = 2 * length + std::fmod(remaining, 2 * length);
    while (true) {
        const bool forwards = (seconds > 0) != m_Returning;
        const float room = forwards ? length - time : time;
        if (remaining < room) {
            MoveTo(forwards ? time + remaining : time - remaining, forwards, events, progress);
            return progress;
        }
        MoveTo(forwards ? length : 0, forwards, events, progress);
        progress.reachedEnd = true;
        // Without the length test a clip of no length would loop for good.
        if (wrap == Wrap::Once || length <= 0) return progress;
        remaining -= room;
        if (wrap == Wrap::PingPong) {
            m_Returning = !m_Returning;
        } else {
            time = forwards ? 0 : length;
            m_AtStartingPoint = true;
        }
    }
}

void Playhead::MoveTo(float target, bool forwards, const std::vector<ClipEvent>& events, Progress& progress) {
    const float low = std::min(time, target);
    const float high = std::max(time, target);
    for (size_t i = 0; i < events.size(); ++i) {
        const ClipEvent& event = events[forwards ? i : events.size() - 1 - i];
        // An event where the last stretch stopped was collected then, but not after Begin or a
        // wrap.
        const bool reportedBefore = event.time == time && !m_AtStartingPoint;
        if (event.time >= low && event.time <= high && !reportedBefore) progress.events.push_back(event);
    }
    time = target;
    m_AtStartingPoint = false;
}
