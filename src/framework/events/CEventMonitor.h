#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/events/CEventObj.h"
#include "framework/events/ListenerDel.h"

/// The table of listeners, keyed by text, through which the game's features reach one another. A dispatch runs the
/// key's listeners at once, in the order in which they were added. A listener ends with its owner.
///
///     Events::AddKeyEventListener("ProductionLevelUp", {this, &ProductionOperation::ProductionLevelUp});
///     Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 3, .UpCount = 10});
template <class T>
class CEventMonitor {
public:
    /// Listeners that are added or removed meanwhile count from the next dispatch on.
    static void DisPatchEvent(std::string_view keyName, const T& cEventObj = {});
    static void InvokeEvent(std::string_view keyName, const T& cEventObj = {}) { DisPatchEvent(keyName, cEventObj); }
    static bool HasEventListener(std::string_view type);

    /// Adds to the key's listeners, unless an equal one is among them.
    static void AddEventListener(std::string_view type, ListenerDel<T> listener);
    /// Makes this the key's only listener.
    static void AddKeyEventListener(std::string_view type, ListenerDel<T> listener);

    static void RemoveEventListener(std::string_view type, const ListenerDel<T>& listener);
    static void RemoveKeyEventListener(std::string_view type);
    static void RemoveAllCommonWorkFlow();

private:
    static std::map<std::string, std::vector<ListenerDel<T>>, std::less<>> _listeners;
};

extern template class CEventMonitor<CEventObj>;
using Events = CEventMonitor<CEventObj>;
