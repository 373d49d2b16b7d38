#include "host/server/PlayerRegistry.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr std::string_view kFile = "server/players.json";
constexpr std::string_view kDamagedFile = "server/players.json.damaged";

JsonObject ToJson(const Player& player) {
    JsonObject rankings;
    for (const auto& [name, entry] : player.rankings) {
        rankings.Set(name, JsonObject{{"score", entry.score}, {"buildId", entry.buildId}});
    }
    return {{"deviceId", player.deviceId},
            {"nickname", player.nickname},
            {"avatarUrl", player.avatarUrl},
            {"invitedBy", player.invitedBy},
            {"rankings", rankings}};
}

void ReadInto(Player& player, const JsonValue& row) {
    player.nickname = row["nickname"].AsString();
    player.avatarUrl = row["avatarUrl"].AsString();
    player.invitedBy = row["invitedBy"].AsString();
    for (const auto& [name, entry] : row["rankings"].AsObject()) {
        player.rankings[name] = {entry["score"].AsInt(), entry["buildId"].AsInt()};
    }
}

}  // namespace

PlayerRegistry PlayerRegistry::Load() {
    const std::string text = DataFolder::Read(kFile).value_or("[]");
    const std::optional<JsonArray> rows = JsonArray::Parse(text);
    if (!rows) {
        Log::Error("{} is damaged, and is kept as {}", kFile, kDamagedFile);
        if (DataFolder::Write(kDamagedFile, text)) DataFolder::Remove(kFile);
        return {};
    }
    PlayerRegistry registry;
    for (const JsonValue& row : *rows) {
        if (const std::string& id = row["deviceId"].AsString(); !id.empty()) ReadInto(registry.FindOrAdd(id), row);
    }
    return registry;
}

bool PlayerRegistry::Save() const {
    JsonArray rows;
    for (const Player& player : players) rows.Add(ToJson(player));
    return DataFolder::Write(kFile, rows.Dump());
}

Player& PlayerRegistry::FindOrAdd(const std::string& deviceId) {
    for (Player& player : players) {
        if (player.deviceId == deviceId) return player;
    }
    players.push_back({.userId = static_cast<int>(players.size()) + 1, .deviceId = deviceId});
    return players.back();
}
