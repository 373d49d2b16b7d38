/*
 * Chooses which fame upgrades to offer and shows them. The whole table is turned into rows once
 * and kept, and each refresh filters those rows into the shared list in GameDataUtils.
 */
#include "upgrades/lists/FameUpgradeController.h"

#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"

REGISTER_COMPONENT(FameUpgradeController);

namespace {

FameUpgradeCellInfo UpdateItem(const FameUpgradeData& upgrade) {
    return {.Id = upgrade.Id,
            .productionID = upgrade.TargetProductID,
            .iconSprite = UpgradeTargets::Icon(upgrade.TargetProductID),
            .cost = upgrade.Price,
            .dataTypeStr = upgrade.Type,
            .power = upgrade.Power};
}

}  // namespace

void FameUpgradeController::Awake() {
    Events::AddKeyEventListener("FameUpgradeControllerupScrollItem", {this, &FameUpgradeController::InitCellData});
    BaseController::Awake();
}

void FameUpgradeController::InitCellData() {
    UpdateCellList();
    SetCellDataNotCreate(GameDataUtils.FameUpgradeViewCellInfoList);
}

void FameUpgradeController::ResetFameUpgradeViewCellInfoList() {
    tempList.clear();
    std::vector<bool>& bought = GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade;
    // Only the values are cleared. The size must stay, because UpdateCellList reads one flag for
    // each row of the table.
    bought.assign(bought.size(), false);
}

void FameUpgradeController::UpdateCellList() {
    if (tempList.empty()) {
        for (const FameUpgradeData& upgrade : GameDataUtils.FameUpgradeDataInfoList)
            tempList.push_back(UpdateItem(upgrade));
    }
    auto& listed = GameDataUtils.FameUpgradeViewCellInfoList;
    listed.clear();
    // Rows were added in table order, so one index serves both the row and its bought flag.
    // Skipped rows do not count towards the limit, and later ones move up to fill the list.
    for (size_t row = 0; row < tempList.size() && listed.size() < UpgradeTargets::kMostRowsListed; ++row) {
        if (GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade.at(row)) continue;
        if (UpgradeTargets::IsOutOfReach(tempList[row].productionID)) continue;
        listed.push_back(tempList[row]);
    }
    // This also happens when upgrades remain but their targets are all out of reach.
    if (listed.empty()) Events::DisPatchEvent("UIUpgradePanelFameSellOut");
}
