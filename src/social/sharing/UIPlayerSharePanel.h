#pragma once

#include "framework/panels/AnimatedView.h"

/// The flying bonus's offer of diamonds for telling others about the game.
class UIPlayerSharePanel : public AnimatedView {
public:
    void OpenUpdatePanelInfo();

    void Awake() override;

private:
    void Share();
    void succesShare();
    void CloseEvent();
};
