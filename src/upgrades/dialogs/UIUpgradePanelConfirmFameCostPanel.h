#pragma once

#include "framework/panels/AnimatedView.h"

class BigInteger;

/// Asks before a fame upgrade takes a noticeable share of the fame held. The upgrade panel makes the purchase.
class UIUpgradePanelConfirmFameCostPanel : public AnimatedView {
public:
    void OpenCloseConfirmFameUpgradePanel(int fameIndex, const BigInteger& cost);

    void Awake() override;

private:
    void clickFameConfirmPanelYesOrNoBtn(bool yes);
};
