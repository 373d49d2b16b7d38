#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

struct TowerUnlockDataInfo;

/// What the building chooser's views share. A building is a row of the current world's table.
namespace Buildings {

int Count();
const TowerUnlockDataInfo& Row(int building);
std::string Name(int building);
std::string Description(int building);

/// It waits for higher lifetime earnings.
bool IsLocked(int building);
/// It is still to be bought with diamonds.
bool IsForSale(int building);
/// `step` is "click" or "buy".
void ReportDiamondBuilding(int building, std::string_view step);

/// Makes it the tower's look behind the transition, and closes the info panel. `covered` runs in between.
void ChangeTo(int building, Callback<> covered = {});

}  // namespace Buildings
