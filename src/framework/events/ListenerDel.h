#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/core/Callback.h"

/// A listener of the event table: an owner, and a member function or lambda that takes nothing, the payload, or the
/// key and the payload. Two listeners are equal when they are the same operation on the same object.
template <class T>
class ListenerDel {
public:
    ListenerDel() = default;

    template <class Owner, class Function>
    ListenerDel(Owner* owner, Function function) : m_Owner(owner->Life()), m_Operation(function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            m_Callback = {owner, [owner, function](const std::string& key, const T& payload) {
                              Call(function, key, payload, owner);
                          }};
            m_IsSameMember = [](const std::any& a, const std::any& b) {
                return std::any_cast<Function>(a) == std::any_cast<Function>(b);
            };
        } else {
            m_Callback = {owner,
                          [function](const std::string& key, const T& payload) { Call(function, key, payload); }};
        }
    }

    /// True while the owner lives.
    explicit operator bool() const { return static_cast<bool>(m_Callback); }
    void operator()(const std::string& key, const T& payload) const { m_Callback(key, payload); }

    bool operator==(const ListenerDel& other) const {
        return m_Owner == other.m_Owner && m_Operation.type() == other.m_Operation.type() &&
               (!m_IsSameMember || m_IsSameMember(m_Operation, other.m_Operation));
    }

private:
    template <class Function, class... Self>
    static void Call(const Function& function, const std::string& key, const T& payload, Self... self) {
        if constexpr (std::is_invocable_v<Function, Self..., const std::string&, const T&>) {
            std::invoke(function, self..., key, payload);
        } else if constexpr (std::is_invocable_v<Function, Self..., const T&>) {
            std::invoke(function, self..., payload);
        } else {
            std::invoke(function, self...);
        }
    }

    Callback<const std::string&, const T&> m_Callback;
    Lifeline m_Owner;
    /// A lambda is told from another by its type alone, a member function by its value too.
    std::any m_Operation;
    bool (*m_IsSameMember)(const std::any&, const std::any&) = nullptr;
};
