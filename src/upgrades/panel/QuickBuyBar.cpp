/*
 * Shows the price of buying everything at once and unfolds a tip when the finger is tapped. The
 * tip folds by itself after two seconds, or earlier on a second tap.
 */
#include "upgrades/panel/QuickBuyBar.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "state/SplitBigIntegerText.h"

REGISTER_COMPONENT(QuickBuyBar);

namespace {

constexpr auto kTipTime = 2s;

}  // namespace

void QuickBuyBar::Load(Properties& properties) {
    properties.Read("finger", m_FingerPath);
    properties.Read("isMoney", m_IsMoney);
}

void QuickBuyBar::Awake() {
    // The path comes from an attribute, so Load must have run before this.
    m_Tip = Find<Animation>(m_FingerPath + "/imgBg");
    Find<Button>(m_FingerPath)->OnClick({this, &QuickBuyBar::ClickQuickBuyFingerTips});
}

void QuickBuyBar::OnBuy(Callback<> buy) const {
    GameController::WireButton(Find<Button>("btnQuickBuy"), std::move(buy));
}

void QuickBuyBar::ShowCost(const BigInteger& cost) const {
    Find<SplitBigIntegerText>("btnQuickBuy/Text")->SetText(cost, m_IsMoney);
    GameController::CloseOpenButton(cost > 0, Find<Button>("btnQuickBuy"));
    Find(m_FingerPath)->SetActive(cost > 0);
}

void QuickBuyBar::HideTip() const { m_Tip->SetActive(false); }

void QuickBuyBar::ClickQuickBuyFingerTips() {
    if (m_Tip->IsActiveSelf()) return FoldTip();
    m_Tip->SetActive(true);
    m_Tip->PlayForward();
    // A timer left from an earlier opening would otherwise fold this one too soon.
    m_FoldLater.Stop();
    m_FoldLater = After(kTipTime, &QuickBuyBar::FoldTip);
}

void QuickBuyBar::FoldTip() {
    // A tip that is still moving is left alone; otherwise it plays backward and is hidden only at
    // the end.
    if (m_Tip->IsActiveSelf() && !m_Tip->IsPlaying()) m_Tip->PlayBackward({}, {this, &QuickBuyBar::HideTip});
}
