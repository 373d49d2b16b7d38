/*
 * Opens the mail, diamond shop, pack, advert and event offer panels, each held in a GameController
 * member and filled after Open succeeds. The two overloads of OpenMailNewsPanel open different
 * panels: the second takes a handle to the kind of panel that the first one opens, together with a
 * mail id. UpdateScrollContent opens nothing and acts on panels that already exist.
 */
#include "events/promotions/UIEventOverPanel.h"
#include "events/promotions/UIEventPromotePanel.h"
#include "game/controller/GameController.h"
#include "social/mail/UIMailNewsPanel.h"
#include "social/mail/UIMailShowNewPanel.h"
#include "social/shop/DiamondShopPanel.h"
#include "social/shop/RandomScreenAdsPanel.h"
#include "social/shop/UIGetDiamondPanel.h"
#include "social/shop/UIGetLittleDiamondPanel.h"
#include "social/shop/UI_CommonPack_Mono.h"
#include "state/GameDataUtils.h"
#include "world/ufo/UIUFOADSPanel.h"

void GameController::OpenMailNewsPanel(bool playAnim) {
    // Set before Init so that code run from there already sees the flag.
    MailNewsPanelIsOpen = true;
    if (Open(uIMailShowNewPanel, WorldPanel("UI_MailShowNewPanel"), kSound | kCovers))
        uIMailShowNewPanel->Init(playAnim);
}

void GameController::OpenMailNewsPanel(const Ref<UIMailShowNewPanel>& parentPanel, int mailId) {
    if (Open(mailNewsPanel, WorldPanel("UI_MailNewsPanel"), kCovers))
        mailNewsPanel->OpenUpdatePanelInfo(parentPanel, mailId);
}

void GameController::OpenDiamondShopPanel() {
    if (Open(diamondShopPanel, WorldPanel("UI_DiamondShopPanel"), kSound | kCovers)) diamondShopPanel->Init();
}

// Either panel may not have been opened yet, so each handle is tested on its own. BuyShopItem
// calls this without knowing which panel the purchase came from.
void GameController::UpdateScrollContent() {
    if (uIUFOADSPanel) uIUFOADSPanel->ScrollPositionControllerEnabledFalse();
    if (diamondShopPanel) diamondShopPanel->ScrollPositionControllerEnabledFalse();
}

// The reward chains pass the opening of their next panel as callback, so it is handed over to this
// panel and not run here.
void GameController::OpenGetDiamondPanel(int diamondCount, int diamondindex, Callback<> callback) {
    if (Open(GetDiamondPanel, WorldPanel("UI_GetDiamondPanel"), kSound)) {
        GetDiamondPanel->OpenUpdatePanelInfo(diamondCount, diamondindex, std::move(callback));
    }
}

void GameController::OpenUIGetLittleDiamondPanel(int id, int value) {
    if (Open(GetLittleDiamondPanel, WorldPanel("UI_GetLittleDiamondPanel"), kCovers))
        GetLittleDiamondPanel->OpenPanel(id, value);
}

void GameController::OpenUICommonPack_Mono(int gitfID) {
    if (Open(UICommonPack_Mono, FixedPanel("UI_CommonPack"), kCovers)) UICommonPack_Mono->OpenUpdatePanelInfo(gitfID);
}

void GameController::OpenRandomScreenAdsPanel(int currentIndex) {
    if (Open(randomScreenAdsPanel, FixedPanel("UI_RandomScreenAdsPanel"), kCovers))
        randomScreenAdsPanel->InitInfo(currentIndex);
}

void GameController::OpenEventPromotePanel(const GameEventData& eventdata, int64_t currentDuration) {
    // A promotion is skipped inside an event world; OpenEventOverPanel has no such test.
    if (GameDataUtils.IsEventWorld()) return;
    if (Open(eventPromotePanel, FixedPanel("UI_EventPromotePanel"), kCovers)) {
        eventPromotePanel->OpenUpdatePanelInfo(eventdata, currentDuration);
    }
}

void GameController::OpenEventOverPanel(const GameEventData& eventdata) {
    if (Open(eventOverPanel, FixedPanel("UI_EventOverPanel"), kCovers)) eventOverPanel->OpenUpdatePanelInfo(eventdata);
}
