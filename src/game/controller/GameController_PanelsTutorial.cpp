#include "engine/ui/Input.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "tutorial/PlayerGuideController.h"
#include "tutorial/spotlight/CircleGuidanceController.h"

void GameController::OpenPlayerGuideController(GuideType type) {
    const PanelId overlay = FixedPanel("PlayerGuideController");
    GameDataUtils.m_NewPlayerGuideData.isGuideNow = true;
    // A level-up button that is being held would go on buying under the overlay.
    Input::Cancel();
    // An overlay that waits under another panel moves to the top, and must not come back when that one closes.
    WindowSwitch::instance->PopStack(overlay.name);
    if (Open(playerGuideController, overlay, kQuiet)) playerGuideController->ExecuteGuide(type, true);
}

bool GameController::IsGuideRunning() const {
    return playerGuideIn || (playerGuideController && playerGuideController->IsRunning());
}

void GameController::OpenGuidanceMask(const Ref<Node>& tarRect, Callback<> hasClick) {
    if (const auto spotlight =
            Open<CircleGuidanceController>({"GuidanceMaskUI", "Prefabs/UI/GuidanceMaskUI"}, kQuiet)) {
        spotlight->HasClick = std::move(hasClick);
        spotlight->InitTargetSize(tarRect);
    }
}
