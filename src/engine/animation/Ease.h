#pragma once

#include <optional>
#include <string_view>

/// How a motion spends its time between two values. Resources spell the names as they stand here.
enum class Ease {
    Linear,
    /// Holds the first value, then jumps at the very end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    /// Winds up before it leaves.
    InBack,
    /// Overshoots, then settles.
    OutBack,
    OutElastic,
    OutBounce,
};

/// How much of the way is done at `fraction` of the time: exactly 0 at 0, and exactly 1 at 1.
float Eased(Ease ease, float fraction);
std::optional<Ease> EaseByName(std::string_view name);
