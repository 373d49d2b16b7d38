/*
 * Opens the fame and rebirth panels and the dialogs about diamonds, money and extra fame. Each
 * panel lives in a GameController member and gets its data after Open succeeds, except the help
 * panel, which takes none. Callbacks are moved on to the panel, so when Open fails they are
 * dropped and whatever was to follow does not run.
 */
#include "game/controller/GameController.h"
#include "upgrades/dialogs/UIExpandDiamondPanel.h"
#include "upgrades/dialogs/UIGetTimeJumpAndMorePrestigePanel.h"
#include "upgrades/rebirth/UIReSetAnimPanel.h"
#include "upgrades/rebirth/UIReSetHelpPanel.h"
#include "upgrades/rebirth/UIReSetPanel.h"
#include "upgrades/rebirth/UIRiseFamePanel.h"
#include "upgrades/rebirth/WarningPanel.h"

void GameController::OpenRiseFamePanel(bool playAnim) {
    if (Open(RiseFamePanel, WorldPanel("UI_RiseFamePanel"), kSound | kCovers))
        RiseFamePanel->OpenUpdatePanelInfo(playAnim);
}

void GameController::OpenRiseWarningPanel(const Ref<UIRiseFamePanel>& risepanel) {
    if (Open(warningPanel, WorldPanel("UI_RiseWarningPanel"), kSound)) warningPanel->UpdateWaringPanelInfo(risepanel);
}

void GameController::OpenReSetPanel(bool JustTips) {
    if (Open(ReSetPanel, WorldPanel("UI_ReSetPanel"), kSound | kCovers)) ReSetPanel->OpenUpdatePanelInfo(JustTips);
}

void GameController::OpenReSetHelpPanel() { Open(ReSetHplePanel, WorldPanel("UI_ReSetHelpPanel"), kQuiet); }

// PlayRebirth hangs the camera flight and the new tower banner on AnimCallBack, so both wait for
// this panel to run it.
void GameController::OpenReSetAnimPanel(Callback<> AnimCallBack, bool isReset) {
    if (Open(ReSetAnimPanel, FixedPanel("UI_ReSetAnimPanel"), kSound | kCovers))
        ReSetAnimPanel->ReSetPlayAnim(std::move(AnimCallBack), isReset);
}

void GameController::OpenGetTimeJumpAndMorePrestigePanel(int openType, const BigInteger& reward, Callback<> callback,
                                                         int64_t jumpSeconds) {
    // One panel serves several rewards: openType tells it what reward stands for, as with
    // kFameReward, kMultipleReward and kMoneyReward.
    if (Open(GetTimeJumpAndMorePrestigePane, WorldPanel("UI_GetTimeJumpAndMorePrestigePanel"), kCovers)) {
        GetTimeJumpAndMorePrestigePane->OpenUpdatePanelInfo(openType, reward, std::move(callback), jumpSeconds);
    }
}

// This and the next two methods use the same panel id and ExpandDiamondPanel member and differ in
// the method that fills it, so the three dialogs share one slot.
void GameController::OpenNoEnoughtDiamondPanel(Callback<> backCallBack, Callback<> goShopCallBack) {
    if (Open(ExpandDiamondPanel, WorldPanel("UI_ExpandDiamondPanel"), kSound | kCovers)) {
        ExpandDiamondPanel->OpenNoEnoughtPanel(std::move(backCallBack), std::move(goShopCallBack));
    }
}

void GameController::OpenEnoughtDiamondPanel(const std::string& Type, Callback<> callback, Callback<> cancelcallback,
                                             const std::string& num_0, const std::string& num_1) {
    if (Open(ExpandDiamondPanel, WorldPanel("UI_ExpandDiamondPanel"), kSound | kCovers)) {
        ExpandDiamondPanel->OpenEnoughtPanel(Type, std::move(callback), std::move(cancelcallback), num_0, num_1);
    }
}

void GameController::OpenOpenGetMoneyNumPanel(Callback<> callback, const BigInteger& TipsText) {
    if (Open(ExpandDiamondPanel, WorldPanel("UI_ExpandDiamondPanel"), kSound | kCovers)) {
        ExpandDiamondPanel->OpenGetMoneyNumPanel(std::move(callback), TipsText);
    }
}
