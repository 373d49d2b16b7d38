/*
 * Draws numbers and identifiers from two generators that are set from one seed.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <random>

// The standard's distributions differ between libraries, so the ranges are mapped here.
namespace Random {
namespace {

std::mt19937_64 g_Numbers;
std::mt19937_64 g_Identifiers;

}  // namespace

void Seed(uint64_t seed) {
    g_Numbers.seed(seed);
    // The inverted seed keeps the identifiers from repeating the sequence of the numbers.
    g_Identifiers.seed(~seed);
}

int Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because the distance between two ints may not fit an int. For Range(-2,
    // 3) the count is 5, and a draw of 13 gives -2 + 3 = 1.
    const auto count = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(g_Numbers() % count));
}

float Range(float min, float max) { return static_cast<float>(min + (static_cast<double>(max) - min) * Value()); }

float Value() {
    // A float holds every whole number up to this one exactly, and dividing by the largest step
    // makes 1 reachable.
    constexpr uint32_t kSteps = (1 << 24) - 1;
    return static_cast<float>(g_Numbers() & kSteps) / static_cast<float>(kSteps);
}

std::string Guid() {
    const uint64_t high = g_Identifiers();
    const uint64_t low = g_Identifiers();
    // The fixed 4 and the top bits 10 set by 0x8000 mark a random UUID, version 4.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

}  // namespace Random
