/*
 * Displays the amount and multiplier just as the caller passes them, already multiplied, and binds
 * both buttons to one handler that collects.
 */
#include "mainscreen/offline/UIOfflineRewardPanel.h"

#include "engine/ui/Button.h"

REGISTER_COMPONENT(UIOfflineRewardPanel);

void UIOfflineRewardPanel::OnShowPanel(const BigInteger& ShowMoreMoney, int flySize, int mul) {
    SetText("BG_offline/OfflineMul", "x" + std::to_string(mul));
    ShowAmount(ShowMoreMoney, flySize);
}

void UIOfflineRewardPanel::Awake() {
    OnClick("BG_offline/OnceNormal", &UIOfflineRewardPanel::CloseBtnEvent);
    OnClick("BG_offline/Close", &UIOfflineRewardPanel::CloseBtnEvent);
}
