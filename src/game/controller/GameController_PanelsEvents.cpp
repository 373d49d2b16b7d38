/*
 * Opens the panels of the event world, its ranking and the battle pass. Each method builds a panel
 * id, opens it and fills the panel only if that succeeded. Most keep the panel in a member of the
 * controller, and all mark the home screen as covered, which holds back promotions until the panel
 * closes.
 */
#include "events/pass/UIBattlePassPanel.h"
#include "events/pass/UIBattlePassPay.h"
#include "events/rivals/UIActivityRankDesPanel.h"
#include "events/rivals/UIActivityRankPanel.h"
#include "events/rivals/UIActivityRankRewardDesPanel.h"
#include "events/rivals/UIActivityRankRewardGetPanel.h"
#include "events/schedule/ActivityController.h"
#include "events/schedule/UIEventDescribePanel.h"
#include "events/schedule/UI_ActivityInTheEndPanel_Mono.h"
#include "framework/panels/PanelManager.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

void GameController::OpenEventDesPanel() {
    if (!GameDataUtils.IsEventWorld()) return;
    const PanelId id = FixedPanel("UI_EventDescribePanel", "Event/UI_eventDescribePanel");
    if (Open(uIEventDescribePanel, id, kCovers)) uIEventDescribePanel->Init();
}

void GameController::OpenUIActivityInTheEndPanel_Mono() {
    if (!GameDataUtils.IsEventWorld()) return;
    // The registered name differs from the prefab's file name here, and closing the panel needs
    // the registered one.
    const PanelId id = WorldPanel("UI_ActivityInTheEndPanel_Mono", "ActivityPanel/UI_ActivityInTheEndPanel");
    if (const auto panel = Open<UI_ActivityInTheEndPanel_Mono>(id, kCovers)) panel->OnShow();
}

void GameController::OpenActivityRankPanel() {
    const PanelId id = WorldPanel("UIActivityRankPanel", "ActivityPanel/Rank/UI_ActivityRankPanel");
    if (!Open(uIActivityRankPanel, id, kCovers)) return;
    uIActivityRankPanel->OnShow();
    uIActivityRankPanel->UpdateInfo();
}

void GameController::OpenActivityRankDesPanel() {
    const PanelId id = WorldPanel("UIActivityRankDesPanel", "ActivityPanel/Rank/UI_ActivityRankDesPanel");
    if (Open(uIActivityRankDesPanel, id, kCovers)) uIActivityRankDesPanel->UpdateInfo();
}

void GameController::OpenActivityRankRewardDesPanel() {
    const PanelId id = WorldPanel("UIActivityRankRewardDesPanel", "ActivityPanel/Rank/UI_ActivityRankRewardDesPanel");
    if (Open(uIActivityRankRewardDesPanel, id, kCovers)) uIActivityRankRewardDesPanel->UpdateInfo();
}

void GameController::OpenActivityRankRewardGetPanel(bool imposed) {
    // A reward is due only outside a running activity and when playerRewardID is set, with -1
    // meaning none. An imposed call skips all of these conditions.
    const bool isDue =
        IsOneWorld() && GameDataUtils.playerRewardID != -1 && !ActivityController::Instance().isInActivity;
    if (!imposed && !isDue) return;
    const PanelId id =
        FixedPanel("UIActivityRankRewardGetPanel", "World_2/ActivityPanel/Rank/UI_ActivityRankRewardGetPanel");
    if (Open(uIActivityRankRewardGetPanel, id, kCovers)) uIActivityRankRewardGetPanel->UpdateInfo();
}

void GameController::OpenBattlePassPanel() {
    // The battle pass panels use one prefab for all worlds, and unlike the ranking panels they
    // play the opening sound.
    if (Open(BattlePassPanel, FixedPanel("UI_BattlePass"), kSound | kCovers)) BattlePassPanel->OpenUpdatePanelInfo();
}

void GameController::OpenBattlePassPayPanel() {
    if (Open(battlePassPay, FixedPanel("UI_BattlePassPay"), kSound | kCovers)) battlePassPay->OpenUpdatePanelInfo();
}
