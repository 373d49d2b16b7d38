#pragma once

#include "framework/panels/AnimatedView.h"

/// A page of the bottom menu. It tells the menu when it has entered, starts to leave and has left, so that the menu
/// runs one opening or closing at a time.
class MenuPageView : public AnimatedView {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnAnimationEnd() override;
};
