#pragma once

#include <vector>

#include "engine/animation/Clip.h"

/// A position in a clip that moves in either direction, wraps, and notices the events that it passes.
class Playhead {
public:
    struct Progress {
        /// In the order in which they were passed.
        std::vector<ClipEvent> events;
        bool reachedEnd = false;
    };

    /// The next Advance also reports the events that lie exactly at the starting point.
    void Begin();
    /// Moves by `seconds` of clip time, backwards when negative. `events` are in order of time.
    Progress Advance(float seconds, float length, Wrap wrap, const std::vector<ClipEvent>& events);

    float time = 0;

private:
    void MoveTo(float target, bool forwards, const std::vector<ClipEvent>& events, Progress& progress);

    bool m_AtStartingPoint = true;
    /// On the way back of a ping-pong.
    bool m_Returning = false;
};
