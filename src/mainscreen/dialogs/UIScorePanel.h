#pragma once

#include "framework/panels/AnimatedView.h"

/// Asks the player to rate the game. Once they have gone to do so, they are not asked again.
class UIScorePanel : public AnimatedView {
public:
    void OpenUpdatePanelInfo();

    void Awake() override;

private:
    void Score();
};
