#pragma once

#include "mainscreen/offline/OfflineDialog.h"

/// Offers to double, for diamonds, offline earnings that have been multiplied once already. Closing it collects them.
class UIOfflinePanel2 : public OfflineDialog {
public:
    void OnShowPanel(const BigInteger& ShowMoreMoney, int flySize, int multiplier);

    void Awake() override;

private:
    void OnceGemBtnOnClick();
    void CloseBtnEvent();

    int mul = 1;
};
