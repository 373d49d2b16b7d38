/*
 * Sells gold tickets for diamonds at a fixed rate of 6 each. The stepper buttons and the
 * multiplier change the count through SetTicketCount, which clamps it and redraws count, price and
 * exchange button; the price is derived from the count and not stored. ExchangeGoldTicket checks
 * the balance and opens the confirmation, and BuyTicket trades only while m_IsAsking says that a
 * question is open. Init must run after Awake, since it uses the popups found there.
 */
#include "upgrades/dialogs/UIExchangeGoldTicketPanel.h"

#include <algorithm>
#include "engine/animation/Animation.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIExchangeGoldTicketPanel);

namespace {

constexpr int kDiamondsPerTicket = 6;
/// Far more than anyone can pay for, and few enough for their price to fit.
constexpr int kMostTickets = 999'999;
constexpr std::array mulNumArray{1, 10, 100};

// One name covers both the delay and the loop that follows it, so StopRepeating ends whichever is
// running.
constexpr char kRepeat[] = "ContinuousTickets";
constexpr float kRepeatDelay = 0.8f;
constexpr float kRepeatSeconds = 0.1f;

void ShowPopup(const Ref<Animation>& popup, bool shown) {
    if (shown) {
        popup->SetActive(true);
        popup->PlayForward();
    } else {
        // The popup is switched off only when the backward animation ends; doing it at once would
        // cut the animation off.
        popup->PlayBackward({}, {popup, [popup] { popup->SetActive(false); }});
    }
}

}  // namespace

void UIExchangeGoldTicketPanel::Awake() {
    explaineObj = Find<Animation>("explaineObj");
    confirmBuyGoldTicketObj = Find<Animation>("confirmBuyGoldTicketObj");
    SetText("bg/rate/txtDiamondNum", std::to_string(kDiamondsPerTicket));

    WireStepper("bg/choseTickets/btnAddTickets", true);
    WireStepper("bg/choseTickets/btnSubTickets", false);
    OnClick("bg/choseTickets/btnMul", &UIExchangeGoldTicketPanel::setMulNum, "sfx_ExchangerButton");
    OnClick("bg/btnExchange", &UIExchangeGoldTicketPanel::ExchangeGoldTicket, "sfx_PopupOpen");
    OnClick("bg/btnclosePanel", &UIExchangeGoldTicketPanel::closePanel);
    OnClick("bg/btnShowExplain", [this] { openExplainObj(true); });
    OnClick("explaineObj/bg/btnClose", [this] { openExplainObj(false); });
    OnClick("confirmBuyGoldTicketObj/bg/btnYes", &UIExchangeGoldTicketPanel::BuyTicket);
    OnClick(
        "confirmBuyGoldTicketObj/bg/btnNo", [this] { OpenConfirmBuyGoldTicketObj(false); }, "sfx_CancelButton");
}

void UIExchangeGoldTicketPanel::Init() {
    _mulNumIndex = 0;
    showMulBtnNum();
    SetTicketCount(1);
    // Set directly, with the popups switched off below, because OpenConfirmBuyGoldTicketObj(false)
    // would play the closing animation on an open question.
    m_IsAsking = false;
    explaineObj->SetActive(false);
    confirmBuyGoldTicketObj->SetActive(false);
    SetText("bg/rate/txtRate", GameDataUtils.GetUnitLanguageStr("Rate") + ":");
    if (GameDataUtils.GuideProgress(GuideType::exchangeGoldTickets).StepIndex <= 0)
        Game().OpenPlayerGuideController(GuideType::exchangeGoldTickets);
}

void UIExchangeGoldTicketPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // Without this, a button still held when the panel exits would go on stepping the count.
    StopRepeating();
}

void UIExchangeGoldTicketPanel::openExplainObj(bool isOpen) {
    GameController::PlaySound(isOpen ? "sfx_PopupOpen" : "sfx_PopupClose");
    ShowPopup(explaineObj, isOpen);
}

void UIExchangeGoldTicketPanel::closePanel() {
    Events::DisPatchEvent("UpdateDiamondNum");
    Close();
}

// ---- Choosing a number ----

void UIExchangeGoldTicketPanel::WireStepper(std::string_view path, bool adds) {
    const auto step = [this, adds] { AddOrSubTicket(adds); };
    const auto repeat = [this, step] { Scheduler().Loop({this, step}, kRepeatSeconds, kRepeat); };
    // Holding waits 0.8 seconds, then starts a loop that steps every 0.1. An earlier release
    // cancels the wait, so a short tap steps once, through the click.
    const auto press = [this, repeat] { Scheduler().Restart({this, repeat}, kRepeatDelay, kRepeat); };
    GameController::AddButtonEventTrigger(OnClick(path, step)->GetNode(), {this, press}, &StopRepeating);
}

void UIExchangeGoldTicketPanel::StopRepeating() { Scheduler().UnScheduleAll(kRepeat); }

void UIExchangeGoldTicketPanel::AddOrSubTicket(bool adds) {
    GameController::PlaySound("sfx_ExchangerButton");
    const int step = mulNumArray[_mulNumIndex];
    // At x10, a count of 5 goes down to 0, not -5, and from there up to 10.
    SetTicketCount(_currentShowTicketNum + (adds ? step : -step));
}

void UIExchangeGoldTicketPanel::setMulNum() {
    // A count of exactly one step follows the multiplier: 1 at x1 becomes 10 at x10, while 7 stays
    // 7. The comparison needs the old index, so it comes before the change.
    const bool isOneStep = _currentShowTicketNum == mulNumArray[_mulNumIndex];
    _mulNumIndex = (_mulNumIndex + 1) % mulNumArray.size();
    showMulBtnNum();
    if (isOneStep) SetTicketCount(mulNumArray[_mulNumIndex]);
}

void UIExchangeGoldTicketPanel::SetTicketCount(int count) {
    // The highest count costs 5,999,994 diamonds, which an int holds.
    _currentShowTicketNum = std::clamp(count, 0, kMostTickets);
    ShowTicketAndDiamondNum();
}

void UIExchangeGoldTicketPanel::ShowTicketAndDiamondNum() const {
    SetText("bg/choseTickets/txtTicketsNum", std::to_string(_currentShowTicketNum));
    SetText("bg/costDianond/txtCostDiamondNum", std::to_string(getDiamondNum()));
    GameController::CloseOpenButton(_currentShowTicketNum > 0, Find<Button>("bg/btnExchange"));
}

void UIExchangeGoldTicketPanel::showMulBtnNum() const {
    SetText("bg/choseTickets/btnMul/Text", "x" + std::to_string(mulNumArray[_mulNumIndex]));
}

int UIExchangeGoldTicketPanel::getDiamondNum() const { return _currentShowTicketNum * kDiamondsPerTicket; }

// ---- Buying ----

void UIExchangeGoldTicketPanel::ExchangeGoldTicket() {
    if (GameController::EnoughDiamond(getDiamondNum())) {
        OpenConfirmBuyGoldTicketObj(true);
    } else {
        Game().OpenNoEnoughtDiamondPanel();
    }
}

void UIExchangeGoldTicketPanel::OpenConfirmBuyGoldTicketObj(bool isOpen) {
    // Opening twice or closing twice does nothing, so no animation starts over.
    if (std::exchange(m_IsAsking, isOpen) == isOpen) return;
    ShowPopup(confirmBuyGoldTicketObj, isOpen);
    if (!isOpen) return;
    SetText("confirmBuyGoldTicketObj/bg/txtGoldTicket", std::to_string(_currentShowTicketNum));
    SetText("confirmBuyGoldTicketObj/bg/txtDiamondCost", std::to_string(getDiamondNum()));
    SetText("confirmBuyGoldTicketObj/bg/txtTip1",
            Strings::Format(GameDataUtils.GetUnitLanguageStr("Change"), getDiamondNum(), _currentShowTicketNum));
}

void UIExchangeGoldTicketPanel::BuyTicket() {
    // The popup stays active while its closing animation plays; a second press on Yes then finds
    // m_IsAsking false and buys nothing.
    if (!m_IsAsking) return;
    // Checked again, because the balance may have changed since the question was opened.
    if (GameController::EnoughDiamond(getDiamondNum())) {
        GameController::PlaySound("sfx_PrestigeActive");
        GameController::SubDiamond(getDiamondNum());
        GameController::AddGoldTicket(_currentShowTicketNum);
        Game().PlayTicketFlyEffect(1, GameController::kBelowDialog);
        GameController::GAEventNoKey("exchangeTicket_success");
    }
    // This comes after the trade, since both the price and the tickets are read from the count. At
    // zero the exchange button is off until a new number is chosen.
    SetTicketCount(0);
    OpenConfirmBuyGoldTicketObj(false);
    Events::DisPatchEvent("UpdateGoldTicketText");
}
