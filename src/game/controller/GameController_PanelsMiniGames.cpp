/*
 * Opens the panels for buffs, props, the turntable and the treasure hunt. Apart from the props
 * list, which is used through a local handle, each panel is held in a GameController member that
 * Open is given and that is filled once Open succeeds. A failed Open ends the call with nothing
 * filled in.
 */
#include "game/controller/GameController.h"
#include "rewards/buff/UIMainBuffPanel.h"
#include "rewards/hunt/UITreasureHuntHelpPanel.h"
#include "rewards/hunt/UITreasureHuntPanel.h"
#include "rewards/hunt/UITreasureHuntWindow.h"
#include "rewards/props/UIPropsListPanel.h"
#include "rewards/wheel/UITurntablePanel.h"
#include "rewards/wheel/UITurntableRewardPanel.h"

namespace {

// The three openers that use this id also share the TurntableRewardPanel member, so two rewards
// shown through them must follow one another: DoubleJumpTime waits for a while after the first
// before it opens the second.
constexpr char kRewardPanel[] = "UI_TurntableRewardPanel";

}  // namespace

void GameController::OpenMainBuffPanel() {
    if (Open(MainBuffPanel, WorldPanel("UI_MainBuffPanel"), kSound | kCovers)) MainBuffPanel->OpenUpdatePanelInfo();
}

void GameController::OpenPropsView() {
    if (const auto panel = Open<UIPropsListPanel>(WorldPanel("UI_PropsListPanel"), kSound | kCovers))
        panel->OnShowPanel();
}

void GameController::OpenTurntablePanel() {
    if (Open(TurntablePanel, WorldPanel("UI_TurntablePanel"), kSound | kCovers)) TurntablePanel->OpenUpdatePanelInfo();
}

void GameController::OpenTurntableRewardPanel(const TurntableData& prize) {
    if (!Open(TurntableRewardPanel, WorldPanel(kRewardPanel), kSound | kCovers)) return;
    TurntableRewardPanel->OpenUpdatePanelInfo(prize);
}

void GameController::OpenAdsTimeJumpRewardPanel(int MinTimeNum) {
    if (!Open(TurntableRewardPanel, WorldPanel(kRewardPanel), kSound | kCovers)) return;
    TurntableRewardPanel->OpenUpdatePanelInfoForAdsTimeJump(MinTimeNum);
}

// The callback is moved into the panel, so a failed Open drops it and a chain of reward panels
// stops there. The grant itself does not depend on it: GetTimeDefinePropsReward makes it before
// calling this.
void GameController::OpenUpdateDayJumpTimePanel(int day, Callback<> callback, const std::string& timeID) {
    if (!Open(TurntableRewardPanel, WorldPanel(kRewardPanel), kSound | kCovers)) return;
    TurntableRewardPanel->OpenUpdateDayJumpTime(day, std::move(callback), timeID);
}

void GameController::OpenTreasureHuntWindow() {
    if (!Open(TreasureHuntWindow, FixedPanel("UI_TreasureHuntWindow"), kSound | kCovers)) return;
    TreasureHuntWindow->OpenUpdatePanelInfo();
}

void GameController::OpenTreasureHuntPanel() {
    if (!Open(TreasureHuntPanel, FixedPanel("UI_TreasureHuntPanel"), kSound | kCovers)) return;
    TreasureHuntPanel->OpenUpdatePanelInfo();
}

void GameController::OpenTreasureHuntHelpPanel() {
    if (!Open(TreasureHuntHelpPanel, FixedPanel("UI_TreasureHuntHelpPanel"), kSound)) return;
    TreasureHuntHelpPanel->OpenUpdatePanelInfo();
}
