/*
 * Maps a fraction of the time to a fraction of the way through a table of curves. Eased handles
 * both ends itself and indexes the table by the enumeration, while EaseByName searches the table
 * and turns the position back into the enumeration, so the two must keep the same order.
 */
#include "engine/animation/Ease.h"

#include <array>

#include "engine/core/Math.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Linear(float t) { return t; }
float Step(float) { return 0; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * t * t * t; }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// At 0 this formula gives about -0.0005, which is why Eased does not ask it for the ends.
float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

/// Three small arcs and half a large one, each twice as long as the one before.
float Bounce(float t) {
    const float x = t * 11;
    const float radius = x < 1 ? 0.5f : x < 3 ? 1 : x < 7 ? 2 : 4;
    const float fromTop = x - (3 * radius - 1);
    return (radius * radius - fromTop * fromTop) / 16;
}

// Turns a curve around in both time and value: Quad gives 0.25 at 0.5, so its Out form gives 0.75.
template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct Shape {
    std::string_view name;
    float (*function)(float);
};

/// In the order of the enumeration.
constexpr std::array<Shape, 16> kShapes{{
    {"Linear", Linear},
    {"Step", Step},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InOutQuart", InOut<Quart>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"OutElastic", Out<Elastic>},
    {"OutBounce", Out<Bounce>},
}};

}  // namespace

float Eased(Ease ease, float fraction) {
    if (fraction <= 0 || fraction >= 1) return Clamp01(fraction);
    return kShapes[static_cast<size_t>(ease)].function(fraction);
}

std::optional<Ease> EaseByName(std::string_view name) {
    for (size_t i = 0; i < kShapes.size(); ++i) {
        if (kShapes[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}
