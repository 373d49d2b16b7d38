#pragma once

#include <vector>

#include "engine/core/Callback.h"

/// A list of callbacks that are raised together. Listeners may be added or removed while it is being raised.
template <class... Args>
class Signal {
public:
    void Add(Callback<Args...> listener) {
        std::erase_if(m_Listeners, [](const auto& old) { return !old; });
        m_Listeners.push_back(std::move(listener));
    }
    void Remove(const Object* owner) {
        std::erase_if(m_Listeners, [owner](const auto& listener) { return listener.IsOwnedBy(owner); });
    }
    void Clear() { m_Listeners.clear(); }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(m_Listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> m_Listeners;
};

/// A value that tells its subscribers when it changes.
template <class T>
class Observable {
public:
    explicit Observable(T value = {}) : m_Value(std::move(value)) {}

    const T& Get() const { return m_Value; }
    void Set(T value) {
        if (value == m_Value) return;
        m_Value = std::move(value);
        m_Changed.Raise(m_Value);
    }

    /// Calls `listener` now and after every change.
    void Subscribe(Callback<T> listener) {
        m_Changed.Add(listener);
        listener(m_Value);
    }
    void Unsubscribe(const Object* owner) { m_Changed.Remove(owner); }

private:
    T m_Value;
    Signal<T> m_Changed;
};
