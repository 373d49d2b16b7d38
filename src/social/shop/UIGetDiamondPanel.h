#pragma once

#include "framework/panels/AnimatedView.h"

/// Shows diamonds that have been added already, and runs a follow-up once it is dismissed.
class UIGetDiamondPanel : public AnimatedView {
public:
    void Awake() override;

    /// `diamondIndex` picks a shop pack's picture. An empty `callback` leaves a pending one as it is.
    void OpenUpdatePanelInfo(int diamondCount, int diamondIndex, Callback<> callback);
    void CloseThisPanel();

private:
    Callback<> m_OnDismissed;
};
