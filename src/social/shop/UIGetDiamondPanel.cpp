/*
 * Fills a pop-up with an amount and a pack's picture, then on dismissal closes it, plays the
 * diamond flight as an effect and runs the stored follow-up.
 */
#include "social/shop/UIGetDiamondPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "social/shop/ShopArt.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"

REGISTER_COMPONENT(UIGetDiamondPanel);

void UIGetDiamondPanel::Awake() { OnClick("BackGroup/OKButton", &UIGetDiamondPanel::CloseThisPanel); }

void UIGetDiamondPanel::OpenUpdatePanelInfo(int diamondCount, int diamondIndex, Callback<> callback) {
    const Ref<Image> icon = Find<Image>("BackGroup/Icon");
    icon->SetSprite(ShopArt::PackPicture(diamondIndex));
    icon->SetNativeSize();
    Find<SplitBigIntegerText>("BackGroup/Text_1")
        ->SetText(std::to_string(diamondCount), GameDataUtils.GetUnitLanguageStr("got Crystals"));
    if (callback) m_OnDismissed = std::move(callback);
}

void UIGetDiamondPanel::CloseThisPanel() {
    if (!ActOnce()) return;
    // Taken out of the member before anything else runs, so a follow-up that opens this panel
    // again can store a new callback without losing it.
    const Callback<> followUp = std::exchange(m_OnDismissed, {});
    Close();
    Game().PlayDiamondFlyEffect(1, GameController::kBelowDialog);
    followUp();
}
