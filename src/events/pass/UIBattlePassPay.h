#pragma once

#include "framework/panels/AnimatedView.h"

/// Sums up the premium track of this month's pass, and unlocks it.
class UIBattlePassPay : public AnimatedView {
public:
    void Awake() override;
    void OpenUpdatePanelInfo() const;

private:
    void ShowTotals() const;
    void OnBtnCloseClick();
    void OnBtnBuyClick();
};
