/*
 * Warns what share of the fame held an upgrade would take, and reports a yes through an event that
 * UIUpgradePanel listens for.
 */
#include "upgrades/dialogs/UIUpgradePanelConfirmFameCostPanel.h"

#include "engine/core/Strings.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIUpgradePanelConfirmFameCostPanel);

void UIUpgradePanelConfirmFameCostPanel::Awake() {
    OnClick("bg/btnYes", [this] { clickFameConfirmPanelYesOrNoBtn(true); });
    OnClick(
        "bg/btnNo", [this] { clickFameConfirmPanelYesOrNoBtn(false); }, "sfx_FameUpgrade");
}

void UIUpgradePanelConfirmFameCostPanel::OpenCloseConfirmFameUpgradePanel(int /*fameIndex*/, const BigInteger& cost) {
    // Multiplying before the whole-number division keeps one decimal of the percentage: 123 out of
    // 4567 gives 26 per mille, shown as 2.6 percent, where dividing first would give 0. The floor
    // of 1 prevents a division by zero when no fame is held.
    const BigInteger perMille = cost * 1000 / std::max<BigInteger>(GameController::TotalPrestige(), 1);
    const std::string warning = GameDataUtils.GetUnitLanguageStr("FAMEwarningtext", LanugageChunk::Upgrade);
    SetText("bg/txtPercentNum", Strings::Format(warning, Strings::Fixed(perMille.ToDouble() / 10, 2) + "%"));
}

void UIUpgradePanelConfirmFameCostPanel::clickFameConfirmPanelYesOrNoBtn(bool yes) {
    if (!ActOnce()) return;
    Close();
    if (!yes) return;
    GameController::PlayWorldSound("PatronVoice_3");
    Events::DisPatchEvent("ConfirmFameCostPanelBuyFameUpgrade");
}
