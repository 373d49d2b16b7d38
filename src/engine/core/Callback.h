#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

/// Something to call later, bound to an owner: once the owner is destroyed, calling it does nothing.
///
///     button->OnClick({this, &ShopPanel::Buy});
///     button->OnClick({this, [this, row] { Buy(row); }});
///
/// A function that captures nothing needs no owner. Calling an empty callback does nothing too.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `function` is a member function of the owner, or anything callable.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : m_Owner(owner->Life()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Function = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            m_Function = std::move(function);
        }
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) {
        if (owner) *this = Callback(owner.Get(), std::move(function));
    }

    template <class Function>
    requires std::is_convertible_v<Function, void (*)(Args...)> Callback(Function function)
        : m_Function(static_cast<void (*)(Args...)>(function)) {}

    /// For a function whose captures outlive every call, as in a test.
    static Callback Unowned(std::function<void(Args...)> function) {
        Callback callback;
        callback.m_Function = std::move(function);
        return callback;
    }

    /// True while there is something to call and its owner lives.
    explicit operator bool() const { return m_Function && (!m_Owner.IsTied() || m_Owner.IsAlive()); }

    bool IsOwnedBy(const Object* owner) const { return m_Owner.IsTied() && m_Owner == owner->Life(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto function = m_Function;  // the call may overwrite or destroy this callback
        function(std::forward<Args>(args)...);
    }

private:
    std::function<void(Args...)> m_Function;
    Lifeline m_Owner;
};
