#pragma once

#include "framework/panels/AnimatedView.h"

/// Says that a counselor needs more gold tickets, and leads to the exchange.
class UIUpgradeNotEnoughtTicket : public AnimatedView {
public:
    void Awake() override;

private:
    void ClickConfirmBuy();
};
