/*
 * Advertises a running promotion with a countdown and leads to the matching purchase panel.
 * OpenUpdatePanelInfo stores the event and the seconds left, draws the texts and starts a timer.
 * The showing ends either with a tap, handled by Excellent, or with the time running out, when the
 * event-over panel takes its place. Both ways go through CloseThisPanel, which stops the timer.
 */
#include "events/promotions/UIEventPromotePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIEventPromotePanel);

namespace {

constexpr char kCountdownKey[] = "LoopUpdateADEventTimeText";
/// The first diamond sale has its title on the picture rather than above it.
constexpr Vec2 kSaleTitleShift{0, -170};

}  // namespace

void UIEventPromotePanel::Awake() {
    // Kept as the fixed base for ShowEvent. Shifting from the current position instead would move
    // the title further with each showing.
    titleStartPos = Find("PromoteIcon/PromoteTitle")->AnchoredPosition();
    for (const char* area : {"", "PromoteIcon"}) Find<Button>(area)->OnClick({this, &UIEventPromotePanel::Excellent});
    OnClick("PromoteIcon/ExcellentBtn", &UIEventPromotePanel::Excellent);
}

void UIEventPromotePanel::OpenUpdatePanelInfo(const GameEventData& eventData, int64_t secondsLeft) {
    GameController::GAEventNoKey("activity_PublicityMap_Appear_" + eventData.EventID);
    currentEventData = eventData;
    currentDuration = secondsLeft;
    ShowEvent();
    Scheduler().Loop({this, &UIEventPromotePanel::LoopUpdateTimeText}, 1, kCountdownKey, TimerPace::Seconds);
}

void UIEventPromotePanel::ShowEvent() const {
    const bool isSale = currentEventData.EventType == "Recharge_discount";
    const Vec2 titleRechargePos = titleStartPos + kSaleTitleShift;
    const bool isFirstSale = isSale && currentEventData.EventID == "2001";
    // Set in both cases, so that the title returns to its place when another event follows the
    // first sale.
    Find("PromoteIcon/PromoteTitle")->SetAnchoredPosition(isFirstSale ? titleRechargePos : titleStartPos);
    for (const char* tag : {"PromoteIcon/TagText", "PromoteIcon/TagText1"}) Find(tag)->SetActive(!isSale);

    // A promotion that lacks a display row shows only its countdown.
    const GameEventDisplayConfigs* display = GameDataUtils.GameEventDisplayDic.Find(currentEventData.EventID);
    // Takes the member that holds a language key, so one check for a missing row covers all three
    // texts.
    const auto text = [display](std::string GameEventDisplayConfigs::*key) {
        return display ? GameDataUtils.GetUnitLanguageStr(display->*key) : "";
    };
    Find<Image>("PromoteIcon")
        ->SetSprite(display ? GameController::LoadEventSprite(display->ADSpriteName, 0) : Sprite());
    SetText("PromoteIcon/PromoteTitle", text(&GameEventDisplayConfigs::ADTitleKey));
    SetText("PromoteIcon/DescriptionText", text(&GameEventDisplayConfigs::DescriptionKey));
    SetText("PromoteIcon/ExcellentBtn/BtnText", text(&GameEventDisplayConfigs::BtnTextKey));
}

void UIEventPromotePanel::LoopUpdateTimeText() {
    if (currentDuration <= 0) {
        // Closing first stops the timer, so this branch does not run again at the next tick and
        // open the other panel twice.
        CloseThisPanel();
        Game().OpenEventOverPanel(currentEventData);
        return;
    }
    const std::string timeStrFirst = GameDataUtils.GetUnitLanguageStr("Description10002");
    SetText("PromoteIcon/TimeText", timeStrFirst + GameController::NumToHMS(static_cast<double>(currentDuration)));
    // Lowered after the text is written: a start of 3 shows 3, 2 and 1, and the fourth tick closes
    // the panel.
    --currentDuration;
}

void UIEventPromotePanel::Excellent() {
    // Several overlapping areas lead here, so a tap that arrives after closing must not log or
    // open anything again.
    if (!IsShown()) return;
    CloseThisPanel();
    GameController::GAEventNoKey("activity_PublicityMap_click_" + currentEventData.EventID);
    const std::string& kind = currentEventData.EventType;
    // An event type that matches none of these only closes the panel.
    if (kind == "X4BUFF") Game().OpenMainBuffPanel();
    if (kind == "Recharge_discount") Game().OpenDiamondShopPanel();
    if (kind == "Booster_discount") Game().MenuNavigation()->OpenPanelCtrl("EventOpenBooster");
}

void UIEventPromotePanel::CloseThisPanel() {
    Scheduler().UnScheduleAll(kCountdownKey);
    Close();
}

void UIEventPromotePanel::OnExitMoveType() {
    // Covers a panel that goes without CloseThisPanel, where the countdown would otherwise run on
    // and open the event-over panel later.
    Scheduler().UnScheduleAll(kCountdownKey);
    AnimatedView::OnExitMoveType();
}
