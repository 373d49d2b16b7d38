#pragma once

#include "framework/panels/AnimatedView.h"

class UIBoosterPanel;

/// Says that an asset lacks the pieces for its next level, and offers the way to the chests.
class UIGetMoreChestPanel : public AnimatedView {
public:
    void Awake() override;
    void OpenUpdatePanel(const Ref<UIBoosterPanel>& booster) { boosterPanel = booster; }

private:
    void GoToChests();

    Ref<UIBoosterPanel> boosterPanel;
};
