#pragma once

#include <string>
#include "engine/scene/Component.h"

class Animation;
class BigInteger;

/// The bar whose button buys everything on a tab that is within reach, with a finger that recommends it.
/// Attributes: finger (that button's path), isMoney (whether the price has a money sign).
class QuickBuyBar : public Component {
public:
    void OnBuy(Callback<> buy) const;
    /// A price of zero means that there is nothing to buy.
    void ShowCost(const BigInteger& cost) const;
    void HideTip() const;

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void ClickQuickBuyFingerTips();
    void FoldTip();

    std::string m_FingerPath;
    bool m_IsMoney = false;
    Ref<Animation> m_Tip;
    Routine m_FoldLater;
};
