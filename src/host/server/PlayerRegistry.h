#pragma once

#include <map>
#include <string>
#include <vector>

/// A player's latest upload to one ranking.
struct RankingEntry {
    int score = 0;
    int buildId = 0;

    bool operator==(const RankingEntry&) const = default;
};

struct Player {
    /// Counts from 1, in the order in which the players came.
    int userId = 0;
    std::string deviceId;
    std::string nickname;
    std::string avatarUrl;
    /// The device of the friend who invited this player.
    std::string invitedBy;
    std::map<std::string, RankingEntry> rankings;

    bool operator==(const Player&) const = default;
};

/// Everyone the local server has heard from, as server/players.json in the data folder keeps them.
struct PlayerRegistry {
    /// A file that cannot be understood is set aside, and the registry starts empty.
    static PlayerRegistry Load();
    bool Save() const;
    Player& FindOrAdd(const std::string& deviceId);

    bool operator==(const PlayerRegistry&) const = default;

    std::vector<Player> players;
};
