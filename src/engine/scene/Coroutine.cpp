/*
 * Runs coroutines and timers from one static list, each stepped at most once a frame. Launch takes
 * the first step at once and Routines::Update the later ones, dropping those that have ended. A
 * co_await only suspends, leaving a condition or an inner coroutine in the promise, which
 * Coroutine::Step checks before it resumes the function.
 */
#include "engine/scene/Coroutine.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"

struct Routine::State {
    Lifeline owner;
    Coroutine coroutine;
    int64_t lastFrame = 0;
    bool stopped = false;

    bool IsLive() const { return !stopped && (!owner.IsTied() || owner.IsAlive()); }
};

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double kTimeTolerance = 1e-5;

std::vector<std::shared_ptr<Routine::State>> running;

const StaticReset kReset([] { running.clear(); });

void Step(Routine::State& routine) {
    // Update's loop also reaches routines launched during it; this keeps them from a second step
    // in the same frame.
    routine.lastFrame = Time::FrameCount();
    bool goesOn = false;
    Guarded("a coroutine or timer", [&] { goesOn = routine.coroutine.Step(); });
    if (!goesOn) routine.stopped = true;
}

Routine Launch(Lifeline owner, Coroutine coroutine) {
    const std::shared_ptr<Routine::State> routine(new Routine::State{std::move(owner), std::move(coroutine)});
    running.push_back(routine);
    Step(*routine);
    return Routine(routine);
}

Coroutine CallAfter(float seconds, Callback<> action) {
    co_await WaitSeconds{seconds};
    action();
}

Coroutine CallEvery(float seconds, Callback<> action) {
    double due = Time::SinceStart();
    while (action) {
        // Counting from the last due time avoids drift: with an interval of 1, a call due at 1.0
        // that runs at 1.01 is next due at 2.0. If that time has already passed, the timer goes on
        // from now and missed calls are not made up.
        due = std::max(due + seconds, Time::SinceStart());
        co_await WaitSeconds{static_cast<float>(due - Time::SinceStart())};
        Guarded("an interval timer", action);
    }
}

}  // namespace

std::suspend_always Coroutine::promise_type::await_transform(WaitSeconds wait) {
    ready = [due = Time::SinceStart() + wait.seconds - kTimeTolerance] { return Time::SinceStart() >= due; };
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(const WaitUntil& wait) {
    ready = wait.condition;
    return {};
}

std::suspend_always Coroutine::promise_type::await_transform(Coroutine next) {
    inner = std::make_unique<Coroutine>(std::move(next));
    return {};
}

Coroutine::~Coroutine() {
    if (m_Handle) m_Handle.destroy();
}

bool Coroutine::Step() {
    promise_type& promise = m_Handle.promise();
    if (promise.ready && !promise.ready()) return true;
    promise.ready = nullptr;
    // Loops so that nesting costs no frames: an inner coroutine starts in the step that awaits it,
    // and its outer one resumes in the step in which it ends.
    do {
        if (promise.inner && promise.inner->Step()) return true;
        promise.inner.reset();
        m_Handle.resume();
        // An inner coroutine's exception leaves through the Step call above, so the outer function
        // is not resumed and cannot catch it.
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.inner);
    return !m_Handle.done();
}

void Routine::Stop() {
    // Only marks the state, so a coroutine may stop itself while it runs; Update destroys it
    // later. Once the state is gone, this does nothing.
    if (const auto state = m_State.lock()) state->stopped = true;
}

bool Routine::IsRunning() const {
    const auto state = m_State.lock();
    return state && state->IsLive();
}

Routine Routines::Start(const Object& owner, Coroutine coroutine) { return Launch(owner.Life(), std::move(coroutine)); }

Routine Routines::After(float seconds, Callback<> action) { return Launch({}, CallAfter(seconds, std::move(action))); }

Routine Routines::Every(float seconds, Callback<> action) { return Launch({}, CallEvery(seconds, std::move(action))); }

void Routines::Update() {
    for (size_t i = 0; i < running.size(); ++i) {  // a step may start more
        // Refers to the shared state, not to the vector's element, so it stays valid when a step
        // launches more and the vector grows.
        Routine::State& routine = *running[i];
        if (routine.IsLive() && routine.lastFrame != Time::FrameCount()) Step(routine);
    }
    std::erase_if(running, [](const auto& routine) { return !routine->IsLive(); });
}
