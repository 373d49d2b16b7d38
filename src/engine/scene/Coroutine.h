#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Callback.h"

/// `co_await` one of these, or another Coroutine.
struct NextFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

/// The return type of a function that runs over several frames. It must take its arguments by value, and must not be
/// a capturing lambda.
class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) { return {}; }
        std::suspend_always await_transform(WaitSeconds wait);
        std::suspend_always await_transform(const WaitUntil& wait);
        std::suspend_always await_transform(Coroutine inner);

        std::function<bool()> ready;
        std::unique_ptr<Coroutine> inner;
        std::exception_ptr error;
    };

    Coroutine(Coroutine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Coroutine();

    /// Runs on as far as it can now. False once it has ended.
    bool Step();

private:
    explicit Coroutine(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// A handle to a running coroutine or interval timer. Dropping the handle does not stop it.
class Routine {
public:
    struct State;

    Routine() = default;
    explicit Routine(std::weak_ptr<State> state) : m_State(std::move(state)) {}

    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<State> m_State;
};

/// Coroutines and timers on game time. Each ends with its owner.
namespace Routines {

/// Runs the coroutine up to its first wait before it returns.
Routine Start(const Object& owner, Coroutine coroutine);
Routine After(float seconds, Callback<> action);
/// First after one interval, and at most once a frame; an interval of 0 means every frame.
Routine Every(float seconds, Callback<> action);
/// The engine calls this once a frame.
void Update();

}  // namespace Routines
