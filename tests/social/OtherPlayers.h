#pragma once

#include <string>

#include "host/server/LocalServer.h"
#include "host/server/PlayerRegistry.h"
#include "support/HeadlessGame.h"

/// The local server's stock avatar.
inline const std::string kStockAvatar = "https://" + std::string(LocalServer::kName) + "/avatar.png";

/// Restarts the game on a server that knows `count` more players, "Rival 1" onwards, each completed by `describe`.
inline void AddPlayers(HeadlessGame& game, int count, const std::function<void(Player&, int number)>& describe) {
    PlayerRegistry registry = PlayerRegistry::Load();
    for (int number = 1; number <= count; ++number) {
        Player& player = registry.FindOrAdd("device" + std::to_string(number));
        player.nickname = "Rival " + std::to_string(number);
        describe(player, number);
    }
    registry.Save();
    game.Restart();
}
