#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "platform/server/ServerProtocol.h"

/// The queue of messages that must reach the game server. Each is stored before it is sent and deleted only once the
/// server has accepted it; they go out one at a time, in order, and a rejected one holds up the rest.
class StatisticsService : public Component {
public:
    // The producers work at any time, even before the queue has started.
    static void SetQueue(int requestId, JsonObject obj);
    static void SetQueue_112(JsonObject obj);
    static void SetQueue_115(std::string_view eventType, const std::optional<std::string>& way = {},
                             int num = ServerProtocol::kNoNumber);
    static void SetQueue_116(const JsonObject& obj);
    /// Does nothing for an id that the push table lacks.
    static void SetQueue_Push(int pushID, int delaySecond);

    /// Starts the queue with what the saved game still lists.
    void Init();

private:
    void StoreNext();
    void SendNext();
    void OnReply(const ServerInfo* reply);
    void RemoveHead();

    /// The preference keys of the stored messages, as GameDataUtils.statisticsIdList saves them.
    std::deque<std::string> statisticsQueue;
    /// The head is in flight, or waits for its next try.
    bool isLoading = false;
    Routine retry;
    Routine m_Workers;
};
