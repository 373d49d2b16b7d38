/*
 * Holds one static table for each payload type, from a key to its listeners in order of adding.
 * Adding and removing edit the table directly, while a dispatch works on a copy of one entry.
 * Listeners whose owners have died aren't removed at once; they stay until a later change to their
 * key clears them out.
 */
#include "framework/events/CEventMonitor.h"

#include <algorithm>

#include "engine/core/StaticReset.h"

template <class T>
std::map<std::string, std::vector<ListenerDel<T>>, std::less<>> CEventMonitor<T>::_listeners;

template <class T>
void CEventMonitor<T>::DisPatchEvent(std::string_view keyName, const T& cEventObj) {
    const auto found = _listeners.find(keyName);
    if (found == _listeners.end()) return;
    const auto [key, listeners] = *found;  // a copy: the listeners may change the table
    for (const auto& listener : listeners) listener(key, cEventObj);
}

template <class T>
bool CEventMonitor<T>::HasEventListener(std::string_view type) {
    const auto found = _listeners.find(type);
    const auto isAlive = [](const auto& listener) { return static_cast<bool>(listener); };
    // A key may be left with dead listeners only, so finding the key isn't enough.
    return found != _listeners.end() && std::any_of(found->second.begin(), found->second.end(), isAlive);
}

template <class T>
void CEventMonitor<T>::AddEventListener(std::string_view type, ListenerDel<T> listener) {
    if (type.empty() || !listener) return;
    auto& listeners = _listeners[std::string(type)];
    // Clears out dead listeners here, so that a key whose owners come and go doesn't grow without
    // end.
    std::erase_if(listeners, [](const auto& old) { return !old; });
    if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) {
        listeners.push_back(std::move(listener));
    }
}

template <class T>
void CEventMonitor<T>::AddKeyEventListener(std::string_view type, ListenerDel<T> listener) {
    if (type.empty() || !listener) return;
    // Replaces the whole list, including listeners that came through AddEventListener.
    _listeners[std::string(type)] = {std::move(listener)};
}

template <class T>
void CEventMonitor<T>::RemoveEventListener(std::string_view type, const ListenerDel<T>& listener) {
    const auto found = _listeners.find(type);
    if (found == _listeners.end()) return;
    std::erase(found->second, listener);
    // An emptied key leaves the table, so keys that are no longer used don't pile up.
    if (found->second.empty()) _listeners.erase(found);
}

template <class T>
void CEventMonitor<T>::RemoveKeyEventListener(std::string_view type) {
    _listeners.erase(std::string(type));
}

template <class T>
void CEventMonitor<T>::RemoveAllCommonWorkFlow() {
    _listeners.clear();
}

// The member definitions are visible only here, so another payload type needs its own line like
// this one.
template class CEventMonitor<CEventObj>;

namespace {
const StaticReset kReset(&Events::RemoveAllCommonWorkFlow);
}
