#pragma once

#include "framework/panels/AnimatedView.h"

/// The inventory of consumable props. It is permanent, because its video row counts a cooldown down.
class UIPropsListPanel : public AnimatedView {
public:
    void Awake() override;
    void OnShowPanel();
};
