/*
 * Shows one gift's amount and, on the single tap that counts, records the gift as received, hands
 * the payment to the controller and closes.
 */
#include "social/shop/UIGetLittleDiamondPanel.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "social/shop/ShopArt.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIGetLittleDiamondPanel);

namespace {

void Report(std::string_view step) {
    // With a MainBuffMul of 3, the step "click" is reported as "profit3x_count_6_click".
    GameController::GAEventNoKey(fmt::format("profit{}x_count_6_{}", Game().MainBuffMul, step));
}

}  // namespace

void UIGetLittleDiamondPanel::Awake() { OnClick("BackGroup/BackButton", &UIGetLittleDiamondPanel::Collect); }

void UIGetLittleDiamondPanel::OpenPanel(int gift, int value) {
    id = gift;
    diamondValue = value;
    Report("win_show");
    SetText("BackGroup/RewardText_1", std::to_string(value));
}

void UIGetLittleDiamondPanel::Collect() {
    // Without this check a second tap would raise the counter and pay again.
    if (!ActOnce()) return;
    // Each gift has its own counter. An id outside 1 to 3 raises none of them, yet the diamonds
    // are still paid.
    if (id == 1) ++GameDataUtils.x3bufFreceiveNum1;
    if (id == 2) ++GameDataUtils.x3bufFreceiveNum2;
    if (id == 3) ++GameDataUtils.x3bufFreceiveNum3;
    Report("click");
    // The controller owns the payment, because the flight outlasts this panel.
    Game().FlyInDiamonds(diamondValue, 1, GameController::kBelowDialog);
    Report("closeBtn_click");
    Close();
}
