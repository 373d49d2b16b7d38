/*
 * Opens the main factory view, the milestone panels and the panel for buying a production line.
 * The factory and milestone panels are held in GameController members, the purchase panel in a
 * local handle.
 */
#include "game/controller/GameController.h"
#include "production/views/UI_PurchaseProductionLinePanel_Mono.h"
#include "production/views/milestones/UIMaxMilestonePanel.h"
#include "production/views/milestones/UIMilestoneViewPanel.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"

// RebirthResetDataNormal calls through the UIMainFactory member that is set here, so this has to
// run first.
void GameController::OpenUIMain() { Open(UIMainFactory, WorldPanel("UI_MainFactory"), kQuiet); }

void GameController::OpenMilestoneViewPanel(int ProductionID) {
    if (Open(MilestoneViewPanel, WorldPanel("UI_MilestoneViewPanel"), kSound | kCovers)) {
        MilestoneViewPanel->OpenUpdatePanelInfo(ProductionID);
    }
}

void GameController::OpenUIMaxMilestonePanel() {
    if (Open(MaxMilestonePanel, WorldPanel("UI_MaxMilestonePanel"), kSound | kCovers)) {
        MaxMilestonePanel->OpenUpdatePanelInfo();
    }
}

// Outside an event world this returns before a panel is opened.
void GameController::OpenPurchaseLinePanel(int openWay) {
    if (!GameDataUtils.IsEventWorld()) return;
    const PanelId id =
        WorldPanel("UI_PurchaseProductionLinePanel_Mono", "ActivityPanel/UI_PurchaseProductionLinePanel");
    if (const auto panel = Open<UI_PurchaseProductionLinePanel_Mono>(id, kCovers)) panel->OnShow(openWay);
}
