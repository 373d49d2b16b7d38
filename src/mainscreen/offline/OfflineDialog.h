#pragma once

#include "engine/core/BigInteger.h"
#include "framework/panels/AnimatedView.h"

/// What the three dialogs of the offline earnings share. Each showing has one outcome: it pays its amount, or hands a
/// larger one on to the next dialog. The game controller keeps what is owed, so that nothing is lost on the way.
class OfflineDialog : public AnimatedView {
protected:
    static constexpr int kDiamondCost = 10;

    void ShowAmount(const BigInteger& amount, int flySize);
    /// Fills the diamond button, which multiplies the amount by `factor`.
    void ShowDiamondOffer(int factor) const;
    void ShowMoney(std::string_view path, const BigInteger& amount) const;
    /// Pays the amount and closes. False when this showing has had its outcome already.
    bool Collect(std::string_view logIfZero = {});

    BigInteger m_Amount;
    /// 0 to 2.
    int moneyFlySize = 0;
};
