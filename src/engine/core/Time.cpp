/*
 * Keeps the frame's clock in one shared state: BeginFrame moves it on, then NextFixedStep is
 * called until it returns false, and while it returns true DeltaTime gives the fixed step instead
 * of the frame's time.
 */
#include "engine/core/Time.h"

#include "engine/core/StaticReset.h"

namespace Time {
namespace {

struct State {
    float unscaledDelta = 0;
    float delta = 0;
    float scale = 1;
    double sinceStart = 0;
    double unscaledSinceStart = 0;
    int64_t frames = 0;
    int64_t fixedSteps = 0;
    bool inFixedStep = false;
} state;

const StaticReset kReset([] { state = {}; });

}  // namespace

float DeltaTime() { return state.inFixedStep ? kFixedDeltaTime : state.delta; }
float UnscaledDeltaTime() { return state.unscaledDelta; }
double SinceStart() { return state.sinceStart; }
double UnscaledSinceStart() { return state.unscaledSinceStart; }
int64_t FrameCount() { return state.frames; }
float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = scale; }

void BeginFrame(float seconds) {
    state.unscaledDelta = seconds;
    state.delta = seconds * state.scale;
    state.sinceStart += state.delta;
    state.unscaledSinceStart += seconds;
    ++state.frames;
}

void BeginOverlayFrame(float seconds) { state.unscaledDelta = state.delta = seconds; }

bool NextFixedStep() {
    // Steps are counted from the start, so no remainder has to be carried: at 0.05 s, steps 1 and
    // 2 (0.02, 0.04) run and step 3 (0.06) waits for a later frame.
    state.inFixedStep = static_cast<double>(state.fixedSteps + 1) * kFixedDeltaTime <= state.sinceStart;
    if (state.inFixedStep) ++state.fixedSteps;
    return state.inFixedStep;
}

}  // namespace Time
