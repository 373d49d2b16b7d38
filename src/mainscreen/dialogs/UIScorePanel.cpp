#include "mainscreen/dialogs/UIScorePanel.h"

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/GoingToRate.h"

REGISTER_COMPONENT(UIScorePanel);

void UIScorePanel::OpenUpdatePanelInfo() { GameController::PlaySound("sfx_PopupOpen"); }

void UIScorePanel::Awake() {
    OnClick("BackGroup/ScoreButton", &UIScorePanel::Score);
    OnClick("BackGroup/CloseButton", [this] {
        GameController::GAEvent("UFO_like_close_click");
        Close();
    });
}

void UIScorePanel::Score() {
    GoToRateTheGame("UFO");
    Close();
}
