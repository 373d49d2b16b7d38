/*
 * Opens the mission panels of an event world and the panel for a mission score reward. The three
 * _Mono openers test IsEventWorld first and return at once elsewhere. They use the panel through a
 * local handle, while the score reward panel stays in a GameController member.
 */
#include "events/missions/UIMissionScoreRewardPanel.h"
#include "events/missions/UI_MissionPanel_Mono.h"
#include "events/missions/UI_MissionQuestionPanel_Mono.h"
#include "events/missions/UI_MissionRefreshPanel_Mono.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

void GameController::OpenUIMissionPanel() {
    if (!GameDataUtils.IsEventWorld()) return;
    // The path is passed separately because its last part, UI_MissionPanel, lacks the _Mono suffix
    // of the panel name.
    const PanelId id = WorldPanel("UI_MissionPanel_Mono", "ActivityPanel/Mission/UI_MissionPanel");
    if (const auto panel = Open<UI_MissionPanel_Mono>(id, kCovers)) panel->OnShow();
}

void GameController::OpenUIMissionRefreshPanel_Mono() {
    if (!GameDataUtils.IsEventWorld()) return;
    const PanelId id = WorldPanel("UI_MissionRefreshPanel_Mono", "ActivityPanel/Mission/UI_MissionRefreshPanel");
    if (const auto panel = Open<UI_MissionRefreshPanel_Mono>(id, kCovers)) panel->OnShow();
}

void GameController::OpenUIMissionQuestionPanel_Mono() {
    if (!GameDataUtils.IsEventWorld()) return;
    const PanelId id = WorldPanel("UI_MissionQuestionPanel_Mono", "ActivityPanel/Mission/UI_MissionQuestionPanel");
    if (const auto panel = Open<UI_MissionQuestionPanel_Mono>(id, kCovers)) panel->OnShow();
}

// There is no world test here, so the caller decides when a score reward may be shown.
void GameController::OpenUIMissionScoreRewardPanel(const MissionScoreReward& data) {
    const PanelId id = WorldPanel("UIMissionScoreRewardPanel", "ActivityPanel/Mission/UI_MissionScoreRewardPanel");
    if (Open(uiMissionScoreRewardPanel, id, kCovers)) uiMissionScoreRewardPanel->InitInfo(data);
}
