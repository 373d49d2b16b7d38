#pragma once

#include <cstdint>

#include "engine/core/Math.h"

/// A multiplier of 1 in the millionths that the lines' factors are kept in.
inline constexpr int kFactorOne = 1'000'000;

/// A multiplier in millionths, worked out in the precision of its type and cut toward zero.
template <class Number>
int64_t ToFactor(Number multiplier) {
    return Truncate<int64_t>(multiplier * kFactorOne);
}

/// The share of a cost that a discount in percent leaves.
inline float RemainingCost(float percent) { return (100 - percent) / 100; }
