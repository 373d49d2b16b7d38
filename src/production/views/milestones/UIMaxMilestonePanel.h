#pragma once

#include "framework/panels/AnimatedView.h"

/// Congratulates the player on the world's last milestone.
class UIMaxMilestonePanel : public AnimatedView {
public:
    void Awake() override;
    /// Throws the confetti.
    void OpenUpdatePanelInfo();
};
