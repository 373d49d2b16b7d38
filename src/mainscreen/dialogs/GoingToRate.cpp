#include "mainscreen/dialogs/GoingToRate.h"

#include "engine/core/Settings.h"
#include "engine/net/Bridge.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

void GoToRateTheGame(std::string_view from) {
    GameController::GAEvent(std::string(from) + "_like_jump_click");
    GameDataUtils.AlreadyScore = 1;
    if (const std::string& url = Settings::Current().storeUrl; !url.empty()) Bridge::OpenUrl(url);
}
