#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>
#include <utility>

/// A shared flag that tells whether an Object is still alive. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : m_State(other.m_State) {
        if (m_State) ++m_State->holders;
    }
    Lifeline(Lifeline&& other) noexcept : m_State(std::exchange(other.m_State, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_State, other.m_State);
        return *this;
    }
    ~Lifeline();

    bool IsAlive() const { return m_State && m_State->alive; }
    /// False for a lifeline that was never tied to an object.
    bool IsTied() const { return m_State != nullptr; }
    bool operator==(const Lifeline&) const = default;

private:
    friend class Object;
    struct State {
        int holders = 1;
        bool alive = true;
    };
    State* m_State = nullptr;
};

/// The base of everything that can be pointed at by a Ref or can own a Callback: nodes, components, and plain rule
/// objects too.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifeline& Life() const { return m_Life; }

protected:
    /// Makes every Ref to this object test false and drops its callbacks, ahead of the destructor.
    void EndLife();

private:
    Lifeline m_Life;
};

/// Thrown when a dead or empty Ref is used. The engine logs it and abandons the current callback.
class DeadReference : public std::runtime_error {
public:
    using runtime_error::runtime_error;
    [[noreturn]] static void Throw(const std::type_info& refType, bool wasSet);
};

/// A pointer that tests false once its target is destroyed. T may be incomplete where the Ref is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : m_Target(target), m_Life(target ? target->Life() : Lifeline()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null when it is dead or was never set. Do not keep the pointer.
    T* Get() const { return m_Life.IsAlive() ? m_Target : nullptr; }
    explicit operator bool() const { return m_Life.IsAlive(); }

    T* operator->() const {
        if (!m_Life.IsAlive()) DeadReference::Throw(typeid(Ref), m_Life.IsTied());
        return m_Target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    const Lifeline& Life() const { return m_Life; }

private:
    T* m_Target = nullptr;
    Lifeline m_Life;
};
