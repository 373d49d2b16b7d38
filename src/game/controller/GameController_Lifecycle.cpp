#include "engine/core/Log.h"
#include "events/missions/MissionController.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

/// A shorter absence, or no more money than this, is paid without a dialog.
constexpr int kMinSecondsForDialog = 30;
constexpr int kMoneyTooSmallForDialog = 1000;

void Notify(const std::string& key, double delaySeconds) {
    const NotificationConfig* texts = GameDataUtils.localNotificationConfig.Find(key);
    if (!texts) return Log::Error("There is no notification \"{}\"", key);
    Sdk().SendNotification(key, GameDataUtils.GetUnitLanguageStr(texts->title),
                           GameDataUtils.GetUnitLanguageStr(texts->content), Truncate(delaySeconds));
}

void SendNotificationAction(const NetWorkCDData& cooldown, const std::string& key) {
    if (cooldown.CurrentCD > 1) Notify(key, static_cast<double>(cooldown.CurrentCD));
}

}  // namespace

void GameController::OnApplicationFocus(bool focusStatus) {
    BasicController::OnApplicationFocus(focusStatus);
    if (UIMainFactory) UIMainFactory->DependRealTimeChangeSkySp();
}

void GameController::OnApplicationPause(bool pauseStatus) {
    BasicController::OnApplicationPause(pauseStatus);
    if (pauseStatus) SendNotification();
}

void GameController::SaveInOffline() {
    // The game may never come back from this save, so nothing may be left that only a later tap or frame would pay.
    // The welcome-back money that waits for the home screen is written as given, as the minute's save writes it, and
    // goes on waiting for its dialog in a game that comes back. A reward that waits for the time check of what its
    // advertisement covered has been watched for: it is given now, and the next check pays that time.
    GiveTheRewardsThatWait();
    LandFlights();
    PayOfferedOfflineMoney();
    SaveAsItWillStand();
}

void GameController::SaveForAWorldChange() {
    // The scene ends here with its pop-ups and the dialog that waits, and the next world has a controller of its own:
    // what is still owed is given now, to the world that earned it, so that the state that all worlds share and keep
    // in memory, the totals, the currencies and a festival's missions, holds it as this world's save does.
    LandFlights();
    const StillOwed owed = WhatIsStillOwed();
    isInUIHomeOpenOffline = false;
    m_OfflinePaid = m_OfflineOffered;
    m_OwedOnClaim.clear();
    AddDiamond(owed.diamonds);
    AddGoldTicket(owed.tickets);
    if (!owed.money.IsZero()) ADDMoney(owed.money);
    SaveInOffline();
}

void GameController::SendNotification() {
    SendNotificationAction(GameDataUtils.GetNetWorkCDData(CDType::FreeChest), "free_box");
    SendNotificationAction(GameDataUtils.GetNetWorkCDData(CDType::Turntable), "turntable");
    SendNotificationAction(GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt), "hunt");
    if (const float buffSeconds = MapRoot::AdsBuffSeconds(); buffSeconds > 1) Notify("X3buff", buffSeconds);
}

void GameController::CheckNetWork() {
    if (WebReuqestJudge(true)) OpenCheckNetWorkPanel(CDType::EndEnum);
}

void GameController::CheckOfflineGather(bool isShowGatherUI) {
    ActivityController::Instance().CorrectionTime();
    isSwitch = true;
    if (!WebReuqestJudge(isShowGatherUI)) return;
    OpenCheckNetWorkPanel(CDType::EndEnum, {},
                          {this, [this, isShowGatherUI](int64_t now) { OnTimeChecked(now, isShowGatherUI); }});
}

void GameController::CheckAbsenceThen(Callback<> then) {
    const bool checks = WebReuqestJudge(false);
    if (checks) m_AfterTheAbsence.push_back(std::move(then));
    CheckOfflineGather(false);
    if (!checks) then();
}

void GameController::OnTimeChecked(int64_t networkTime, bool showUI) {
    OnOfflineTime(networkTime, showUI);
    GiveTheRewardsThatWait();
}

void GameController::GiveTheRewardsThatWait() {
    for (const Callback<>& reward : std::exchange(m_AfterTheAbsence, {})) reward();
}

void GameController::OnOfflineTime(int64_t networkTime, bool showUI) {
    const int64_t away = ComparisonTimeIndex(networkTime);
    const int64_t sharedAbsence = SharedAbsence(networkTime, away);
    SynTimeIndex(networkTime);
    // Also for no time away, so that the mark of a world change never lasts into a later absence.
    m_MapRoot->ReduceAllBuffTime(away, sharedAbsence);
    if (away < 1) return;

    // Only the main world's scene counts its offer down, and its absence holds all the time in which none did.
    if (GameDataUtils.IsMainWorld()) GameDataUtils.currentMainWorldGiftBagTime -= static_cast<float>(away);
    const BigInteger earned = MapRoot::CaculateOfflineMoney(away);
    if (GameDataUtils.IsEventWorld()) MissionController::instance().OfflineHandle(away);

    // An absence whose dialog still waits for the home screen takes in the ones after it, so that one dialog offers
    // the whole time and all that it earned.
    const bool waits = isInUIHomeOpenOffline;
    const int64_t seconds = waits ? offlineDvalue + away : away;
    const BigInteger money = waits ? offlineMoney + earned : earned;
    const bool worthADialog = seconds >= kMinSecondsForDialog && money > kMoneyTooSmallForDialog;
    if (showUI && worthADialog && GetCurrentPanelName() != "UI_OfflinePanel") {
        offlineDvalue = seconds;
        offlineMoney = money;
        isInUIHomeOpenOffline = true;
        BackInUIHomeIsOpenOffline();
    } else {
        ADDMoney(earned);
    }
}

void GameController::BackInUIHomeIsOpenOffline() {
    // Not over a rebirth's flight down the tower, the intro or a world change either.
    if (!isInUIHomeOpenOffline || !IsUIHome() || !IsWholeForASave()) return;
    isInUIHomeOpenOffline = false;
    CollectOfflineMoney();
    OpenOfflinePanel(offlineDvalue, offlineMoney);
}

void GameController::PayDeferredOfflineMoney() {
    if (std::exchange(isInUIHomeOpenOffline, false)) ADDMoney(offlineMoney);
}

void GameController::OfferOfflineMoney(const BigInteger& amount) { m_OfflineOffered = amount; }

void GameController::PayOfferedOfflineMoney() {
    if (m_OfflineOffered <= m_OfflinePaid) return;
    ADDMoney(m_OfflineOffered - m_OfflinePaid);
    m_OfflinePaid = m_OfflineOffered;
}

void GameController::CollectOfflineMoney() {
    PayOfferedOfflineMoney();
    m_OfflineOffered = 0;
    m_OfflinePaid = 0;
}
