/*
 * OnShowPanel stores the amount, its fly size and its multiplier, and both buttons work from
 * these. Closing pays through Collect, while the diamond button hands doubled figures to the
 * reward panel instead.
 */
#include "mainscreen/offline/UIOfflinePanel2.h"

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIOfflinePanel2);

namespace {

constexpr int kDoubling = 2;

}  // namespace

void UIOfflinePanel2::OnShowPanel(const BigInteger& ShowMoreMoney, int flySize, int multiplier) {
    GameController::GAEventNoKey("twiceoffline_win_appear");
    mul = multiplier;
    SetText("BG_offline/OfflineMul", "x" + std::to_string(mul));
    ShowAmount(ShowMoreMoney, flySize);
    ShowDiamondOffer(kDoubling);
}

void UIOfflinePanel2::Awake() {
    OnClick("BG_offline/OnceGem", &UIOfflinePanel2::OnceGemBtnOnClick);
    OnClick("BG_offline/Close", &UIOfflinePanel2::CloseBtnEvent);
}

void UIOfflinePanel2::OnceGemBtnOnClick() {
    if (!GameController::EnoughDiamond(kDiamondCost)) return Game().OpenNoEnoughtDiamondPanel();
    // Comes after the balance check, so a tap refused for lack of diamonds does not reach it.
    if (!ActOnce()) return;
    GameController::SubDiamond(kDiamondCost);
    GameController::GAEventNoKey("twiceoffline_diomendBtn_click");
    // An amount of 500 shown as x5 goes on as 1000 with x10, so the label keeps matching the sum.
    Game().OpenOfflineRewardPanel(m_Amount * kDoubling, moneyFlySize, mul * kDoubling);
    Close();
}

void UIOfflinePanel2::CloseBtnEvent() {
    GameController::GAEventNoKey("twiceoffline_closeBtn_click");
    if (Collect() && !GameDataUtils.inviteResultList.empty()) Game().OpenInviteResultPanel();
}
