/*
 * Follows the timed game events and applies what they change. EventDurationOverProcess fetches the
 * server's time and passes it to CheckGameEventActive, which reports each change to
 * EventTypeProcess. That sets the buff multiplier, updates the event's entrance and remembers the
 * active event. Its promotion may have to wait for the home screen, so it is kept as a flag that
 * CheckInUIHomeOpenEventPromote uses up, either at once or after a panel closes.
 */
#include "framework/events/CEventMonitor.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "platform/server/ServerCommunication.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr float kTimeRetrySeconds = 10;
constexpr int kUsualBuffMul = 3;
constexpr int kPromotedBuffMul = 4;

/// Whether the player has reached the feature that a promotion is about.
bool CanBePromoted(const GameEventData& event) {
    const NewPlayerGuideData& unlocked = GameDataUtils.m_NewPlayerGuideData;
    return (event.EventType == "X4BUFF" && unlocked.UnlockLine6) ||
           (event.EventType == "Recharge_discount" && unlocked.UnlockDiamond) ||
           (event.EventType == "Booster_discount" && unlocked.UnlockLine5);
}

}  // namespace

void GameController::CheckGameEventActive(int64_t time) {
    if (!CanPlayGameEvent) return;
    // One callback serves both arguments, since EventTypeProcess tells a start from an end by the
    // event's Active field.
    const Callback<GameEventData> onChange{this,
                                           [this](const GameEventData& event) { EventTypeProcess(event, isLoad); }};
    GameDataUtils.CheckGameEventActive(time, onChange, onChange);
}

void GameController::EventDurationOverProcess() {
    const auto onTime = [this](DateTime time) { CheckGameEventActive(TimeHelper::ConvertDateTimeInt(time)); };
    // A failed request schedules this whole method again, so it keeps trying every 10 seconds
    // until a time arrives.
    const auto onFailure = [this] {
        mLogicScheduler.Restart({this, &GameController::EventDurationOverProcess}, kTimeRetrySeconds,
                                "EventDurationOverProcess");
    };
    ServerCommunication::_instance->RequestWebTime({this, onTime}, {this, onFailure});
}

void GameController::EventTypeProcess(const GameEventData& event, bool awake) {
    if (event.EventType == "X4BUFF") BuffEventProcess(event.Active);
    inUIHomeApperEventPromote = awake && CanBePromoted(event) && SDKSupervisor::GetGARemoteConfige(event.EventID);
    if (FixedUIMain) FixedUIMain->OpenCloseEventEntrance(event);
    if (!event.Active) return;
    // A copy is kept because the promotion may open long after this call. It must be in place
    // before the check below, which does nothing without it.
    currentEventData = std::make_unique<GameEventData>(event);
    if (IsUIHome()) CheckInUIHomeOpenEventPromote();
}

void GameController::CheckInUIHomeOpenEventPromote() {
    // The order of the tests matters: while a panel covers the home screen the flag is not
    // touched, so the promotion stays due and AfterClose can try again.
    if (UIOpenInTop || !std::exchange(inUIHomeApperEventPromote, false) || !currentEventData) return;
    // This second flag is used up as well, so the promotion opens once until something sets it
    // again.
    if (std::exchange(SDKSupervisorDemo::IsFirstOpenEventPromote, false)) {
        OpenEventPromotePanel(*currentEventData, currentEventData->CurrentDuration);
    }
}

void GameController::BuffEventProcess(bool active) {
    if (CurrentWorldIsNewWorld()) return;
    // The multiplier changes even when no advertisement buff is running, so that a later one uses
    // it. Only a buff with more than a second left needs the event below, which carries the
    // multiplier scaled: 4 is sent as 4,000,000.
    MainBuffMul = active ? kPromotedBuffMul : kUsualBuffMul;
    if (MapRoot::AdsBuffSeconds() <= 1) return;
    Events::DisPatchEvent("CoverAllProfitMul",
                          {.ADDProfit = MainBuffMul * 1'000'000, .ADDProfitType = "ADSBuffProfit"});
}
