/*
 * Offers the flying bonus's diamonds for a share and pays them once the platform answers. The
 * amount shown and the amount paid both come from Bonus, which looks the world up at each call.
 */
#include "social/sharing/UIPlayerSharePanel.h"

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "social/sharing/ShareRequest.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIPlayerSharePanel);

namespace {

// `at` throws if the table has no entry for the current world.
int Bonus() { return GameDataUtils.m_UFOSolotData.at(static_cast<size_t>(GameDataUtils.worldType)).ufoCrystalBonus; }

}  // namespace

void UIPlayerSharePanel::OpenUpdatePanelInfo() {
    GameController::GAEventNoKey("shareUFO_win_appear");
    SetText("BackGroup/Stage/Bonus", "+" + std::to_string(Bonus()));
}

void UIPlayerSharePanel::Awake() {
    OnClick("BackGroup/ShareButton", &UIPlayerSharePanel::Share);
    OnClick("BackGroup/CloseButton", &UIPlayerSharePanel::CloseEvent);
}

void UIPlayerSharePanel::Share() {
    GameController::GAEventNoKey("shareUFO_shareBtn_click");
    // The type stays at its default, a post, and no picture goes with it.
    const ShareRequest post{.text = GameDataUtils.GetUnitLanguageStr("Invitation_copy"), .link = 2};
    post.Send(Find("Loading"), {this, &UIPlayerSharePanel::succesShare});
}

void UIPlayerSharePanel::succesShare() {
    // When ActOnce refuses, neither the analytics, the share count nor the diamonds are touched.
    if (!ActOnce()) return;
    GameController::GAEventNoKey("shareUFO_diamond");
    ++GameDataUtils.TotalUfoShareCount;
    Game().FlyInDiamonds(Bonus(), 1, GameController::kBelowDialog);
    // The answer can come after the player has closed the panel.
    if (IsShown()) Close();
}

void UIPlayerSharePanel::CloseEvent() {
    GameController::GAEventNoKey("shareUFO_closeBtn_click");
    Close();
}
