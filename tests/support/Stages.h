#pragma once

#include <string_view>

/// Short cuts to a player's progress. They set GameDataUtils directly, so use them before the game scene is built.
namespace Stages {

/// "started", "mid" or "late", from a new player's state. Throws std::runtime_error for any other name.
void Reach(std::string_view stage);

/// Opens the first `count` lines at a level, with their managers or without. It passes no milestone.
void OpenLines(int count, int level, bool managed);
void FinishAllGuides();
void UnlockAllFeatures();

}  // namespace Stages
