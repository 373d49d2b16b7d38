#pragma once

#include <mutex>
#include <string>

#include "engine/core/Json.h"
#include "host/BoundedLog.h"
#include "host/server/PlayerRegistry.h"

/// What the local server does with each request, apart from how it travels. A player is known by the "deviceId" in the
/// envelope's "common" object. Safe on any thread.
class GameService {
public:
    /// `avatarUrl` is the picture of a player who logs in without having sent one.
    explicit GameService(std::string avatarUrl);

    /// {"result": 1, "data": {...}}, or {"result": 0, "error": "..."} when nothing was changed.
    JsonObject Answer(const JsonObject& envelope);

private:
    /// The reply's data. Throws std::invalid_argument to refuse.
    JsonObject Serve(int requestId, const JsonObject& data, PlayerRegistry& registry, Player& player);
    JsonObject Bind(const JsonObject& data, Player& player) const;

    const std::string m_AvatarUrl;
    std::mutex m_Mutex;
    PlayerRegistry m_Registry;
    /// Feedback and statistics, which nothing asks for again.
    BoundedLog m_Reports;
};
