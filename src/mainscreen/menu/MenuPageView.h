#pragma once

#include "engine/core/Math.h"
#include "framework/panels/AnimatedView.h"

/// A page of the bottom menu. It tells the menu when it has entered, starts to leave and has left, so that the menu
/// runs one opening or closing at a time.
class MenuPageView : public AnimatedView {
public:
    void OnEnter() override;
    void OnExit() override;
    void OnAnimationEnd() override;

protected:
    /// Draws one of the page's tab buttons: the chosen one bright and over its neighbours, any other shaded.
    static void DrawTab(const Ref<Node>& button, std::string_view captionPath, bool chosen);

    /// The tabs that are not chosen have a dark face of their own, so they need little more shade.
    static constexpr Color BtnColorGray{0.8f, 0.8f, 0.8f, 1};
};
