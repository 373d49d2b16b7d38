/*
 * Opens the main screen's own parts and its dialogs, filling each one only if it opened. The three
 * offline dialogs also record the money they offer before they open, so that a save can pay it
 * while the dialog is still waiting for an answer.
 */
#include "engine/Engine.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIBeginPanel.h"
#include "mainscreen/dialogs/UIDataNoticePanel.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "mainscreen/dialogs/UIScorePanel.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "mainscreen/offline/UICheckNetWorkPanel.h"
#include "mainscreen/offline/UIOfflinePanel.h"
#include "mainscreen/offline/UIOfflinePanel2.h"
#include "mainscreen/offline/UIOfflineRewardPanel.h"
#include "mainscreen/settings/UISetLanguagePanel.h"
#include "mainscreen/settings/UISettingPanel.h"
#include "state/GameDataUtils.h"

void GameController::OpenBeginPanel() {
    // Set before the panel opens, so the flag is already true when the animation starts.
    GameDataUtils.isInAnimatedScenes = true;
    if (Open(BeginPanel, FixedPanel("UI_BeginPanel"), kQuiet)) BeginPanel->StartBeginAnim();
}

void GameController::OmitBeginPanel() {
    if (BeginPanel && BeginPanel->IsShown()) BeginPanel->OmitAnim();
}

// The top bar is part of the home screen, so it is not opened as a covering panel; that would hold
// back whatever waits for home.
void GameController::OpenFiexdUIMain() { Open(FixedUIMain, WorldPanel("UI_FixedUIMain"), kQuiet); }

void GameController::OpenUIMenuNavigation() {
    // This name must stay the same as kHome in the panel code, which recognises the home screen by
    // it.
    if (Open(menuNavigation, WorldPanel("UI_MenuNavigation"), kQuiet)) menuNavigation->Init();
}

void GameController::OpenMessagePanel(bool playAnim) {
    if (Open(MessagePanel, WorldPanel("UI_MessagePanel"), kCovers)) MessagePanel->OpenUpdatePanelInfo(playAnim);
}

Ref<UISetLanguagePanel> GameController::OpenSetLanguagePanel() {
    if (Open(SetLanguagePanel, WorldPanel("UI_SetLanguagePanel"), kSound | kCovers)) SetLanguagePanel->Init();
    return SetLanguagePanel;
}

void GameController::OpenSettingPanel() {
    if (Open(SettingPanel, WorldPanel("UI_SettingPanel"), kSound | kCovers)) SettingPanel->OpenUpdatePanelInfo();
}

void GameController::OpenOfflinePanel(int64_t D_value, const BigInteger& offlineValue) {
    // Recorded first, so the money is owed even if the dialog does not open. A save then pays the
    // part of the offer that is not yet paid.
    OfferOfflineMoney(offlineValue);
    if (Open(offlinePanel, WorldPanel("UI_OfflinePanel"), kSound | kCovers)) {
        offlinePanel->OnShowPanel(D_value, offlineValue);
    }
}

void GameController::OpenOfflinePanel2(const BigInteger& money, int moneyFlySize, int mul) {
    // The amount must be the whole new total, not the increase. If 5000 was offered and already
    // paid by a save, and not collected since, an offer of 10000 here leaves 5000 to pay.
    OfferOfflineMoney(money);
    if (const auto panel = Open<UIOfflinePanel2>(WorldPanel("UI_OfflinePanel2"), kSound | kCovers)) {
        panel->OnShowPanel(money, moneyFlySize, mul);
    }
}

void GameController::OpenOfflineRewardPanel(const BigInteger& money, int moneyFlySize, int mul) {
    OfferOfflineMoney(money);
    if (const auto panel = Open<UIOfflineRewardPanel>(WorldPanel("UI_OfflineRewardPanel"), kSound | kCovers)) {
        panel->OnShowPanel(money, moneyFlySize, mul);
    }
}

void GameController::OpenScorePanel() {
    if (Open(scorePanel, WorldPanel("UI_ScorePanel"), kCovers)) scorePanel->OpenUpdatePanelInfo();
}

// Returns false when there is nothing to show. The callback is then dropped without being called,
// so the caller has to carry on by itself. On true it has been handed on towards the panel along
// with the notices.
bool GameController::ShowDataFolderNotices(Callback<> afterwards) {
    std::vector<Notice> notices = Engine::Get().GetServices().TakeNotices();
    if (notices.empty()) return false;
    OpenDataNoticePanel(std::move(notices), std::move(afterwards));
    return true;
}

void GameController::OpenDataNoticePanel(std::vector<Notice> notices, Callback<> afterwards) {
    if (Open(dataNoticePanel, FixedPanel("UI_DataNoticePanel"), kSound | kCovers)) {
        dataNoticePanel->OpenUpdatePanelInfo(std::move(notices), std::move(afterwards));
    }
}

// Either callback may be left empty: CheckOfflineGather passes only the second, through which it
// receives the checked time, and CheckNetWork passes neither.
void GameController::OpenCheckNetWorkPanel(CDType cdType, Callback<> callBack, Callback<int64_t> offlineCallback) {
    if (Open(CheckNetWorkPanel, FixedPanel("UI_CheckNetWorkPanel"), kCovers)) {
        CheckNetWorkPanel->OpenUpdatePanelInfo(cdType, std::move(callBack), std::move(offlineCallback));
    }
}
