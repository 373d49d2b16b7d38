#include "mainscreen/dialogs/UIScorePanel.h"

#include "engine/core/Settings.h"
#include "engine/net/Bridge.h"
#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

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
    GameController::GAEvent("UFO_like_jump_click");
    GameDataUtils.AlreadyScore = 1;
    if (const std::string& url = Settings::Current().storeUrl; !url.empty()) Bridge::OpenUrl(url);
    Close();
}
