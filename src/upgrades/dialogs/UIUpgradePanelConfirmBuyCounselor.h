#pragma once

#include "framework/panels/AnimatedView.h"

/// Presents a line's next counselor and asks whether to hire. The upgrade panel makes the purchase.
class UIUpgradePanelConfirmBuyCounselor : public AnimatedView {
public:
    void Init(int lineId);

    void Awake() override;

private:
    /// Ignored while the dialog pops in, so that a double tap on the row buys nothing.
    void Answer(bool yes);
};
