/*
 * Scales the next number of a private generator to the range; a static reset reseeds it, repeating
 * the sequence.
 */
#include "engine/animation/Scatter.h"

#include <random>

#include "engine/core/Math.h"
#include "engine/core/StaticReset.h"

namespace {

std::minstd_rand g_Generator;
const StaticReset kReset([] { g_Generator.seed(); });

}  // namespace

float Scatter(float min, float max) {
    return Lerp(min, max, static_cast<float>(g_Generator()) / static_cast<float>(std::minstd_rand::max()));
}
