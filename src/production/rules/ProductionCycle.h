#pragma once

struct ProductionData;

/// The running cycle of one line. A line with a manager cycles without end, any other once per tap.
class ProductionCycle {
public:
    /// A manager's line that is too quick to watch: it shows a full bar and its income per second.
    static bool IsFast(const ProductionData& line);

    bool IsRunning(const ProductionData& line) const;
    /// Moves a running cycle on. True when the line is to be paid, which is at most once per step: a surplus of a
    /// whole cycle or more is dropped.
    bool Advance(const ProductionData& line, float seconds);
    /// How full the bar is, from 0 to 1.
    float Progress(const ProductionData& line) const;

    /// Seconds into the cycle.
    float CurrentOutTime = 0;
    /// The cycle was started by a tap.
    bool InClick = false;

private:
    /// A tapped cycle that is shorter than this still takes this long, so that its bar can be seen.
    static constexpr float DelayTime = 0.125f;

    bool DelayShow = false;
    float DelayCurTime = 0;
};
