#pragma once

#include "framework/panels/AnimatedView.h"

/// The inventory of consumable props. It is permanent, so that its video row goes on telling the props button whether a
/// video is due.
class UIPropsListPanel : public AnimatedView {
public:
    void Awake() override;
    void OnShowPanel();
};
