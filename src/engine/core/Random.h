#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// The game's random numbers. One seed gives one sequence, on every machine. Main thread only.
namespace Random {

void Seed(uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From 0 to 1, both included.
float Value();
/// Such as "3f2504e0-4f89-41d3-9a0c-0305e82c3301". It does not disturb the sequence of the numbers.
std::string Guid();

template <class Vector>
void Shuffle(Vector& items) {
    for (int count = static_cast<int>(items.size()); count > 1; --count) {
        std::swap(items[count - 1], items[Range(0, count)]);
    }
}

}  // namespace Random
