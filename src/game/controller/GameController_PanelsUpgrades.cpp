/*
 * Opens the upgrade panel and its dialogs for confirming a fame cost, buying a counselor, lacking
 * tickets and exchanging gold tickets. Each panel is kept in a GameController member and, except
 * for the notice about lacking tickets, filled after Open succeeds.
 */
#include "game/controller/GameController.h"
#include "upgrades/dialogs/UIExchangeGoldTicketPanel.h"
#include "upgrades/dialogs/UIUpgradeNotEnoughtTicket.h"
#include "upgrades/dialogs/UIUpgradePanelConfirmBuyCounselor.h"
#include "upgrades/dialogs/UIUpgradePanelConfirmFameCostPanel.h"
#include "upgrades/panel/UIUpgradePanel.h"

void GameController::OpenUIUpgradePanel(const std::string& OpentagName, bool playAnim) {
    const std::string tab = OpentagName;  // the menu passes a field that the panel then changes
    if (Open(uiUpgradePanel, WorldPanel("UI_UpgradePanel"), kCovers)) uiUpgradePanel->Init(tab, playAnim);
}

void GameController::OpenConfirmFameCostPanel(int fameIndex, const BigInteger& cost) {
    if (Open(UpgradePanelConfirmFameCostPanel, WorldPanel("UI_UpgradePanelConfirmFameCostPanel"), kSound | kCovers)) {
        UpgradePanelConfirmFameCostPanel->OpenCloseConfirmFameUpgradePanel(fameIndex, cost);
    }
}

void GameController::OpenUIUpgradePanelConfirmBuyCounselor(int lineId) {
    if (Open(upgradePanelConfirmBuyCounselor, WorldPanel("UI_UpgradePanelConfirmBuyCounselor"), kSound | kCovers)) {
        upgradePanelConfirmBuyCounselor->Init(lineId);
    }
}

// The notice takes no data, so the result of Open is not needed.
void GameController::OpenUIUpgradeNotEnoughtTicket() {
    Open(upgradeNotEnoughtTicket, WorldPanel("UI_UpgradeNotEnoughtTicket"), kSound | kCovers);
}

Ref<UIExchangeGoldTicketPanel> GameController::OpenExchangeGoldTicketPanel() {
    if (Open(exchangeGoldTicketPanel, WorldPanel("UI_ExchangeGoldTicketPanel"), kSound | kCovers))
        exchangeGoldTicketPanel->Init();
    // The member is returned whether or not Open succeeded, so a caller must test it before use.
    return exchangeGoldTicketPanel;
}
