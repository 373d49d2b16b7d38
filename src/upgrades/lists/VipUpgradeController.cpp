/*
 * Chooses which managers to offer and shows them. Describe turns a table entry into a finished
 * row, and the rows are kept until a reset. Each refresh filters them by what has been bought and
 * what is within reach, puts the result in the shared list in GameDataUtils and announces when
 * that is empty.
 */
#include "upgrades/lists/VipUpgradeController.h"

#include "engine/core/Strings.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"

REGISTER_COMPONENT(VipUpgradeController);

namespace {

constexpr char NormalVipColorStr[] = "Green";
constexpr char AutoVipColorStr[] = "Yellow";

// Picture numbers start at 1, so a target with ordinal 0 uses vip_1.
Sprite loadVipSP(int target) {
    return GameController::LoadAtlasWorldSprite(TexturePackPath::SingleIcon,
                                                "vip_" + std::to_string(UpgradeTargets::Ordinal(target) + 1),
                                                GameController::ChangedToZero(GameDataUtils.worldType));
}

VipUpgradeCellInfo Describe(const VipUpgradeData& manager) {
    const int target = manager.vipTargetProductID;
    // The manager's type is used three times: the cell picks the background by it, the button
    // takes its colour from it, and the effect text is looked up with it.
    return {.Id = manager.Id,
            .buffType = manager.VipType,
            .managerStr = "manager",
            .iconSprite = loadVipSP(target),
            .lineSprite = UpgradeTargets::Icon(target),
            .buttonSpName = manager.VipType == "AutoCollect" ? AutoVipColorStr : NormalVipColorStr,
            .cellNameStr = UpgradeTargets::NameKey("vipName", target),
            .celllevel = " LV." + std::to_string(manager.Level),
            .cellPower = Strings::FromFloat(manager.VipPower),
            .introduceStr = UpgradeTargets::TitleKey(target),
            .introduceStr_1 = manager.VipType,
            .cost = manager.Price};
}

}  // namespace

void VipUpgradeController::Awake() {
    Events::AddKeyEventListener("VipUpgradeControllerupScrollItem", {this, &VipUpgradeController::InitCellData});
    BaseController::Awake();
}

void VipUpgradeController::InitCellData() {
    UpdateVipCellList();
    SetCellDataNotCreate(GameDataUtils.vipUpgradeViewCellInfoList);
}

void VipUpgradeController::ResetVipUpgradeDataInfoList() {
    GameController::ResetVipUpgradeDataInfoList();
    // Emptying the rows makes the next refresh describe the table again, so they cannot keep
    // values from before the reset.
    tempList.clear();
}

void VipUpgradeController::InitVipCellInfoTempList() {
    // This appends, so it must run only on an empty list, as UpdateVipCellList ensures.
    for (const VipUpgradeData& manager : GameDataUtils.VipUpgradeDataInfoList) tempList.push_back(Describe(manager));
}

void VipUpgradeController::UpdateVipCellList() {
    if (tempList.empty()) InitVipCellInfoTempList();
    auto& listed = GameDataUtils.vipUpgradeViewCellInfoList;
    listed.clear();
    for (size_t row = 0; row < tempList.size() && listed.size() < UpgradeTargets::kMostRowsListed; ++row) {
        if (GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(row)) continue;
        // A finished row does not carry its target, so the table is asked. The same index fits
        // because the rows were made in table order and are dropped on reset.
        if (UpgradeTargets::IsOutOfReach(GameDataUtils.VipUpgradeDataInfoList.at(row).vipTargetProductID)) continue;
        listed.push_back(tempList[row]);
    }
    if (listed.empty()) Events::DisPatchEvent("UIUpgradePanelVipSellOut");
}
