/*
 * Drives the main screen's event buttons: the promoted event's entrance, the other world, the
 * battle pass, missions and ranking. SetUpEventButtons wires the clicks and, outside an event
 * world, starts the entrance's countdown loop. OpenCloseEventEntrance stores the event it is
 * given, and UpdateEventDuration counts the stored duration down until it tells the game
 * controller that time is up. ArriveInWorld has the schedule correct its time before it reads the
 * activity's state, and clears event world data when an activity is running.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/MissionController.h"
#include "events/pass/BattlePass.h"
#include "events/schedule/ActivityController.h"
#include "events/schedule/EventPages.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/GameDataUtils.h"

namespace {

constexpr char kEntrance[] = "TopPanel/RightButtonIconGrid/GameEventButton";
constexpr char kOtherWorld[] = "TopPanel/RightButtonIconGrid/btn_OtherWorld";
constexpr char kMissions[] = "TopPanel/RightButtonIconGrid/MissionButton";
constexpr char kRanking[] = "TopPanel/RightButtonIconGrid/RankingButton";
constexpr char kBattlePass[] = "TopPanel/RightButtonIconGrid/BattlePassBtn";
constexpr char kBattlePassHint[] = "TopPanel/RightButtonIconGrid/BattlePassBtn/img_Hint";

// Serves both as the loop's period and as the step added to loopEventDuration, so the two stay in
// step: 0.5 + 0.5 reaches 1 on the second tick, and one second comes off.
constexpr float kEventTickSeconds = 0.5f;

// With several entries for kEventPack the last one wins; with none, giftBagTime keeps the value it
// had.
void StartEventGiftTime() {
    for (const DiscountPackItemInfo& pack : GameDataUtils.DiscountPackItemInfoList) {
        if (pack.PackID == kEventPack) GameDataUtils.giftBagTime = pack.PackTime;
    }
    // Moves the counter off zero, which is what stops StartInEventWorld from starting the pack's
    // time again.
    ++GameDataUtils.isFirstGiftBagTime;
    GameDataUtils.currentGiftBagTime = static_cast<float>(GameDataUtils.giftBagTime);
}

}  // namespace

// In an event world the call returns before anything is stored, so the previous event's fields
// stay as they were.
void UIFixedUIMain::OpenCloseEventEntrance(const GameEventData& event) {
    if (GameDataUtils.IsEventWorld()) return;
    currentEventData = event;
    currentEventDuration = event.CurrentDuration;
    eventOpening = event.Active;
    eventEntranceCanOpen = CheckEventEntranceSwitch();

    const Ref<Image> entrance = Find<Image>(kEntrance);
    // Has to be read before SetActive below, since afterwards the entrance may already be active
    // and its appearance would go unreported.
    if (event.Active && !entrance->IsActiveSelf()) {
        GameController::GAEventNoKey("activity_Entrance_Appear_" + event.EventID);
    }
    entrance->SetActive(event.Active && mainBuffIsOpen);
    if (!event.Active) return;
    if (const GameEventDisplayConfigs* display = GameDataUtils.GameEventDisplayDic.Find(event.EventID)) {
        entrance->SetSprite(GameController::LoadEventSprite(display->EntranceSpriteName, 0));
    }
    // Fills in the time text at once instead of at the next tick. With time left, this call also
    // counts as a tick and adds half a second to loopEventDuration.
    UpdateEventDuration();
}

void UIFixedUIMain::IsTheActivityOpen(bool open) {
    Find(kOtherWorld)->SetActive(open && !GameDataUtils.IsUnderground());
    Find(kBattlePass)->SetActive(open && !GameDataUtils.IsUnderground());
}

// Without a page or an icon name the button keeps its present sprite.
void UIFixedUIMain::UpdataOtherWorldBtnIcon() {
    const ActivityPageConfigs* page = EventPages::Find(GameDataUtils.m_CurrentActivityID);
    if (!page || page->IconName.empty()) return;
    Find<Image>(kOtherWorld)->SetSprite(Sprite::Load("TexturesOnLoad/" + page->IconName));
}

void UIFixedUIMain::UpdateBattlePassScore() {
    BattlePass::Refresh();
    Find(kBattlePassHint)->SetActive(BattlePass::FirstWaitingLevel().has_value());
}

// Writes the same node as UpdateBattlePassScore, but from the battlePassHint counter, so each run
// of the loop replaces what that method set.
void UIFixedUIMain::LoopUpdateBattlePassHint() {
    const auto refresh = [this] { Find(kBattlePassHint)->SetActive(GameDataUtils.battlePassHint > 0); };
    Scheduler().Loop({this, refresh}, 1, "LoopUpdateBattlePassHint");
}

void UIFixedUIMain::SetUpEventButtons() {
    Find(kMissions)->SetActive(GameDataUtils.IsEventWorld());
    Find(kRanking)->SetActive(GameDataUtils.IsEventWorld());
    OnClick(kEntrance, &UIFixedUIMain::OpenEventADPanel);
    OnClick(kOtherWorld, &UIFixedUIMain::OpenOtherWorldPanel);
    OnClick(kBattlePass, &UIFixedUIMain::OpenBattlePassPanel);
    OnClick(kMissions, [] { Game().OpenUIMissionPanel(); });
    OnClick(kRanking, [] { Game().OpenActivityRankPanel(); });
    UpdateBattlePassScore();
    // An event world ends the setup here: the mission button's red point follows the controller's
    // reactive value, and the entrance's countdown is not started, just as OpenCloseEventEntrance
    // ignores events there.
    if (GameDataUtils.IsEventWorld()) {
        return MissionController::instance().redPointReactive.Subscribe(
            {Find(kMissions)->Find("Redpoint"), &Node::SetActive});
    }
    Scheduler().Loop({this, &UIFixedUIMain::UpdateEventDuration}, kEventTickSeconds, "LoopUpdateUpdateEventDuration",
                     TimerPace::Seconds);
}

void UIFixedUIMain::ArriveInWorld() {
    ActivityController& schedule = ActivityController::Instance();
    schedule.CorrectionTime();
    if (GameDataUtils.IsEventWorld() && schedule.isInActivity) ClenActivityWorldData();
    UpdataOtherWorldBtnIcon();
    if (!GameDataUtils.IsUnderground())
        Scheduler().Loop({this, &UIFixedUIMain::UpdateActivityTime}, 1, "UpdateActivityTime", TimerPace::Seconds);
    // A score of -1 marks an activity not yet entered. Setting it to 0 keeps later arrivals from
    // raising ActivityCount again until the score is put back to -1.
    if (GameDataUtils.IsEventWorld() && GameDataUtils.playerScore == -1) {
        GameDataUtils.playerScore = 0;
        ++GameDataUtils.ActivityCount;
    }
    GameController::GAEventNoKey("event_homepage_success");
}

void UIFixedUIMain::UpdateActivityTime() {
    const ActivityController& schedule = ActivityController::Instance();
    const std::string time = schedule.isInActivity ? schedule.GetRemainTimeStr() : schedule.GetWaitStartTime2();
    Find(kOtherWorld)->Find<Text>("txt_OtherWorldTime")->SetText(time);
}

void UIFixedUIMain::ClenActivityWorldData() {
    ActivityController::Instance().InitRankData();
    // Reads and clears the flag in one step, before the events go out, so the production reset
    // runs once per setting of the flag. The rank data and the missions are initialised on every
    // call.
    if (std::exchange(GameDataUtils.isFirstArriveActivityWorld, false)) {
        Events::DisPatchEvent("ReSetAllProductionData");
        Game().ChangeExpand(0);
        UpdateExpandType(0);
        UpdateExpandText(0);
        GameDataUtils.ReSetDataForActivity(false);
    }
    MissionController::instance().Init();
}

void UIFixedUIMain::StartInEventWorld() {
    // The managers and the fame factor of an earlier event go; those of an event that is being resumed stay.
    if (std::exchange(GameDataUtils.m_IsFreshStart, false)) {
        GameController::ResetVipUpgradeDataInfoList();
        Events::DisPatchEvent("RemoveAllProfitMul", {.ADDProfit = 0, .ADDProfitType = "PrestigeProfit"});
    }
    // While the counter is above zero, a return to the event leaves the pack's remaining time
    // alone.
    if (GameDataUtils.isFirstGiftBagTime == 0) StartEventGiftTime();
}

// Each known event type waits for its own unlock flag; an unknown or empty type gives false.
bool UIFixedUIMain::CheckEventEntranceSwitch() const {
    const NewPlayerGuideData& unlocked = GameDataUtils.m_NewPlayerGuideData;
    const std::string& type = currentEventData.EventType;
    return (type == "X4BUFF" && unlocked.UnlockLine6) || (type == "Recharge_discount" && unlocked.UnlockLine5) ||
           (type == "Booster_discount" && unlocked.UnlockLine4);
}

void UIFixedUIMain::UpdateEventDuration() {
    if (currentEventDuration > 0 && eventOpening) {
        const Ref<Node> entrance = Find(kEntrance);
        if (eventEntranceCanOpen) {
            entrance->SetActive(true);
        } else {
            // The new answer is used from the next tick on, so a freshly unlocked entrance appears
            // half a second later.
            eventEntranceCanOpen = CheckEventEntranceSwitch();
        }
        entrance->Find<Text>("TimeText")->SetText(GameController::NumToHMS(static_cast<double>(currentEventDuration)));
        loopEventDuration += kEventTickSeconds;
        if (loopEventDuration >= 1) {
            loopEventDuration = 0;
            --currentEventDuration;
        }
    }
    // Tested after the countdown, so the tick that takes the last second also ends the event: with
    // 1 left, the second tick brings it to 0 and calls the controller at once.
    if (currentEventDuration <= 0 && eventOpening) Game().EventDurationOverProcess();
}

void UIFixedUIMain::OpenEventADPanel() {
    GameController::GAEventNoKey("activity_Entrance_click_" + currentEventData.EventID);
    Game().OpenEventPromotePanel(currentEventData, currentEventDuration);
}

void UIFixedUIMain::OpenOtherWorldPanel() {
    const ActivityPageConfigs* page = EventPages::Find(GameDataUtils.m_CurrentActivityID);
    const bool fromMainWorld = GameController::IsOneWorld();
    if (fromMainWorld) UpdataOtherWorldBtnIcon();
    // From elsewhere than the main world the panel gets activity 0, and a missing page gives an
    // empty image name.
    Game().OpenOtherWorldPanel(fromMainWorld ? GameDataUtils.m_CurrentActivityID : 0, page ? page->PanelImgName : "");
}

void UIFixedUIMain::OpenBattlePassPanel() {
    GameController::GAEventNoKey("battlePass_entranceBtn_click");
    Game().OpenBattlePassPanel();
}
