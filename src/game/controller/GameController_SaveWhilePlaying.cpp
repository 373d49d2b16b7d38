#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"

namespace {

/// A phone saves whenever its player looks away; a desktop window may keep the focus for hours.
constexpr int kSecondsBetweenSaves = 60;
constexpr std::string_view kTimerKey = "SaveWhilePlaying";

}  // namespace

void GameController::StartSavingWhilePlaying() {
    m_SecondsSinceSave = 0;
    // In the seconds of the frames, as the running time is, so that a slow frame rate does not stretch the minute, and
    // the minute stands still while the game has no focus: leaving saves, and starts it again.
    mLogicScheduler.Repeat({this, &GameController::SaveIfAMinuteHasPassed}, 1, kTimerKey, TimerPace::Seconds);
}

void GameController::SaveIfAMinuteHasPassed() {
    const bool due = ++m_SecondsSinceSave >= kSecondsBetweenSaves || m_PurchaseUnsaved;
    if (!due || !IsQuietForASave()) return;
    SaveAsItStands();
}

void GameController::SaveSoonForAPurchase() { m_PurchaseUnsaved = true; }

// Leaving first pays what is in flight or on offer, and so may not be copied here: the game plays on. A save among
// these would keep what was spent and lose what was to come of it, and the tries go on each second until they end.
bool GameController::IsQuietForASave() const {
    const bool cameraFlies = m_CameraCtrl && m_CameraCtrl->IsReSet;  // a rebirth's show, or the start's
    const bool offlineMoneyWaits = isInUIHomeOpenOffline || m_OfflineOffered > m_OfflinePaid;
    const bool gameStands = !GameDataUtils.isShowStop && !GameDataUtils.isInAnimatedScenes;
    // The world under the mark must be the one whose state is loaded, or the running time of one world would be
    // saved as the mark of another.
    return DBManager::IsWorldLoaded() && IsUIHome() && !Sdk().ADSPlaying() && !HasFlightsUnderWay() &&
           !offlineMoneyWaits && !cameraFlies && gameStands;
}

void GameController::SaveAsItStands() {
    SaveGatherTime();
    if (UIMainFactory) UIMainFactory->SaveAllProductionOutTiem();
    DBManager::SaveData();
    m_SecondsSinceSave = 0;
    m_PurchaseUnsaved = false;
}
