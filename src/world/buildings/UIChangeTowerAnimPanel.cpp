/*
 * Plays the covering clip and lets the clip's own events decide when each callback runs and when
 * the panel closes.
 */
#include "world/buildings/UIChangeTowerAnimPanel.h"

#include "engine/animation/Animation.h"

REGISTER_COMPONENT(UIChangeTowerAnimPanel);

void UIChangeTowerAnimPanel::OpenUpdatePanel(Callback<> covered, Callback<> opening) {
    animCallback = std::move(covered);
    animOpenCallBack = std::move(opening);
    Get<Animation>()->PlayForward();
}

void UIChangeTowerAnimPanel::OnClipEvent(std::string_view name, std::string_view) {
    if (name == "CloseScreenAnimEvent") {
        // The member is emptied before the call, so a repeated event can't run the callback twice.
        std::exchange(animCallback, {})();
    } else if (name == "AnimOpenEvent") {
        std::exchange(animOpenCallBack, {})();
    } else if (name == "CloseThisPanel") {
        CloseAtOnce();
    }
}
