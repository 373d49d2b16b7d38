#pragma once

#include "mainscreen/offline/OfflineDialog.h"

/// Shows multiplied offline earnings, and pays them whichever way it is closed.
class UIOfflineRewardPanel : public OfflineDialog {
public:
    void OnShowPanel(const BigInteger& ShowMoreMoney, int flySize, int mul);

    void Awake() override;

private:
    void CloseBtnEvent() { Collect(" rewardMoney ==0"); }
};
