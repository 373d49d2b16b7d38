/*
 * Offers kRewardSeconds' worth of income for a video. OpenUpdatePanelInfo shows the amount, Watch
 * starts the video with PayReward as its callback, and PayReward credits the money and closes the
 * panel.
 */
#include "world/ufo/UIUFOAngelPanel.h"

#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/SplitBigIntegerText.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIUFOAngelPanel);

namespace {

constexpr int kRewardSeconds = 1800;

}  // namespace

void UIUFOAngelPanel::Awake() {
    OnClick("BackGroup/Button", &UIUFOAngelPanel::Watch);
    OnClick("BackGroup/CloseButton", &UIUFOAngelPanel::Decline);
}

void UIUFOAngelPanel::OpenUpdatePanelInfo() {
    Find<SplitBigIntegerText>("BackGroup/Button/MoneyText")
        ->SetText(MapRoot::CaculateBoosterReward(kRewardSeconds), true);
}

void UIUFOAngelPanel::Watch() {
    GameController::GAEventNoKey("UFO_special_adsBtn_click");
    Sdk().ShowVideo("UFO_special", 2, {this, &UIUFOAngelPanel::PayReward});
}

void UIUFOAngelPanel::PayReward() {
    // The button can be tapped again after a skipped video, so more than one callback may arrive;
    // the first one pays.
    if (!ActOnce()) return;
    GameController::GAEventNoKey("UFO_special_ads_showend");
    // Worked out afresh instead of read from the label, so it follows the income at the moment of
    // payment.
    GameController::ADDMoney(MapRoot::CaculateBoosterReward(kRewardSeconds));
    Game().PlayUFOMoneyFlyEffect(GameController::kBelowDialog, 0);
    GameController::GAEventNoKey("UFO_special_ads_reward_get");
    Close();
}

void UIUFOAngelPanel::Decline() {
    GameController::GAEventNoKey("UFO_special_closeBtn_click");
    Close();
}
