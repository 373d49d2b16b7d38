/*
 * Forwards requests from the rest of the game to the views on screen: the camera, the tower, the
 * fixed main interface, the message panel and the menu. Most of these views are checked before
 * use, so a request for one that is absent does nothing.
 */
#include "engine/storage/Preferences.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"

void GameController::ChangeTheViewToTarget(bool toUnderground) {
    if (m_CameraCtrl) m_CameraCtrl->ChangeTheViewToTarget(toUnderground);
    UpdateFixedUnderGroupButtonState(toUnderground);
}

bool GameController::IsInUnderground() const { return m_CameraCtrl && m_CameraCtrl->IsInUnderGround(); }

void GameController::UpdateFixedUnderGroupButtonState(bool underground) {
    if (FixedUIMain) FixedUIMain->UpdateUnderGroupInfoState(underground);
}

// The tower is refreshed in either case, the fixed interface only when the map has been unlocked.
void GameController::UnLockMap(bool unlocked) {
    if (UIMainFactory) UIMainFactory->SetUnderGroupState();
    if (unlocked && FixedUIMain) FixedUIMain->UpdateUnLockUnderGroupState();
}

// Without a tower the callback is dropped and never called, so no caller may count on it to go on.
void GameController::PlayUnderGroupBoilerAnim(bool overload, Callback<> callback) {
    if (UIMainFactory) UIMainFactory->PlayUnderGroupBoilerAnim(overload, std::move(callback));
}

void GameController::ReSetCameraTOPMax(Vec2 position) {
    if (m_CameraCtrl) m_CameraCtrl->ReSetCameraTOPMax(position);
}

void GameController::SetCmaeraPosToProductionLine(int line) {
    // With no tower on screen the camera is sent to the origin.
    m_CameraCtrl->SetTagetTo(
        UIMainFactory ? UIMainFactory->ProductionLineItemList().at(line)->GetNode()->WorldPosition() : Vec2{});
}

void GameController::OpenClosePruductionTag(bool on) {
    if (UIMainFactory) UIMainFactory->OpenCloseProductionTag(on);
}

void GameController::ChangeProductionSkin() {
    if (UIMainFactory) UIMainFactory->ChangeProductionItemSkin();
    if (FixedUIMain) FixedUIMain->ChangeExpandTagSkin();
}

// The language is set and its texts are loaded before any view is told, since a view that rebuilds
// its labels too early would show the old texts. Some views listen for the events, and the others
// are updated directly afterwards.
void GameController::SetLanguage(const std::string& languageKey) {
    GameDataUtils.CurrentLanguage = languageKey;
    Preferences::SetString("mLanguage", languageKey);
    DBManager::LoadlanguageInfor();
    Events::DisPatchEvent("UpdateChangeLanguaUIFixedUIMain");
    Events::DisPatchEvent("UpdateChangeLangua");
    Events::DisPatchEvent("UpdateMainFactoryLanguage");
    if (MessagePanel) MessagePanel->LanguageInitSatic();
    if (menuNavigation) menuNavigation->UpdateMenuText();
    if (FixedUIMain) FixedUIMain->UpdateExpandText();
    if (UIMainFactory) UIMainFactory->UpdateUnderGroupTipsText();
}
