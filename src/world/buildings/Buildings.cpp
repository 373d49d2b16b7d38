/*
 * Gives the building chooser's views their common lookups, texts and lock states, all read from
 * the current world's table by row number. ChangeTo is the one way here to switch the look.
 */
#include "world/buildings/Buildings.h"

#include "engine/core/Strings.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace Buildings {
namespace {

std::string Wording(std::string_view kind, int building) {
    // Keys count from 1: world set 0 and building 4 with the kind "Name" give
    // "TowerNameMap1Name5".
    const std::string key =
        Strings::Format("TowerNameMap{0}{1}{2}", GameController::WorldSet() + 1, kind, building + 1);
    return GameDataUtils.GetUnitLanguageStr(key, LanugageChunk::Message);
}

}  // namespace

int Count() { return static_cast<int>(GameDataUtils.TowerUnlockInfoData.size()); }

const TowerUnlockDataInfo& Row(int building) { return GameDataUtils.TowerUnlockInfoData.at(building); }

std::string Name(int building) { return Wording("Name", building); }

std::string Description(int building) { return Wording("Introduce", building); }

bool IsLocked(int building) {
    // A diamond building is not locked, however high its row.
    return Row(building).UnlockType == "Money" && building > GameDataUtils.m_CurrentTowerMax;
}

bool IsForSale(int building) {
    return Row(building).UnlockType == "Diamond" && !GameDataUtils.m_UnlockTowerDataList.at(building).IsUnlock;
}

void ReportDiamondBuilding(int building, std::string_view step) {
    // Rows 15, 20 and 21 report as 2, 3 and 4, and any other row as 1, so a click on row 20 sends
    // "tower_diamondBuild3_click".
    const int number = building == 15 ? 2 : building == 20 ? 3 : building == 21 ? 4 : 1;
    GameController::GAEvent(Strings::Format("tower_diamondBuild{0}_{1}", number, step));
}

void ChangeTo(int building, Callback<> covered) {
    const auto change = [building, covered] {
        // The index is set first, so that the save and the listeners of "ChangeTower" find the new
        // building.
        GameDataUtils.m_CurrentTowerIndex = building;
        // Kept at once, as the building's price is: a kill after the changing screen must not go back to the old one.
        Game().SaveSoonForAPurchase();
        Events::DisPatchEvent("ChangeTower", {.TowerIndex = building});
        covered();
        Events::DisPatchEvent("CloseMenuButtonDynamic");
        Game().ClosePanel("UI_MessagePanel");
    };
    Game().OpenChangeTowerAnimPanel({&Game(), change}, {});
}

}  // namespace Buildings
