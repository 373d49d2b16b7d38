#pragma once

#include "framework/events/CEventMonitor.h"

/// An event table as an object, for code that is handed one.
template <class T>
class IEventMonitor {
public:
    virtual ~IEventMonitor() = default;

    virtual bool HasDBEventListent(std::string_view key) const = 0;
    virtual void DispatchDBEvent(std::string_view key, const T& payload) = 0;
    virtual void InvokeDBEvent(std::string_view key, const T& payload) = 0;
    virtual void AddDBEventListener(std::string_view key, ListenerDel<T> listener) = 0;
    virtual void RemoveDBEventListener(std::string_view key, const ListenerDel<T>& listener) = 0;
};

/// The game controller's facade over the one table of `Events`: both have the same effect.
class CommonFlowEventMonitor final : public Object, public Events, public IEventMonitor<CEventObj> {
public:
    using Listener = ListenerDel<CEventObj>;

    /// The facade that was created last.
    static inline Ref<CommonFlowEventMonitor> _ins;

    CommonFlowEventMonitor() { _ins = this; }

    bool HasDBEventListent(std::string_view key) const override { return HasEventListener(key); }
    void DispatchDBEvent(std::string_view key, const CEventObj& payload = {}) override { DisPatchEvent(key, payload); }
    void InvokeDBEvent(std::string_view key, const CEventObj& payload = {}) override { InvokeEvent(key, payload); }
    void AddDBEventListener(std::string_view key, Listener listener) override { AddEventListener(key, listener); }
    void AddDBKeyEventListener(std::string_view key, Listener listener) { AddKeyEventListener(key, listener); }
    void RemoveDBEventListener(std::string_view key, const Listener& listener) override {
        RemoveEventListener(key, listener);
    }
    void RemoveDBKeyEventListener(std::string_view key) { RemoveKeyEventListener(key); }
};
