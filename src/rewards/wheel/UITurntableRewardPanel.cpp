/*
 * Shows a reward through one of three entry points, each of which sets the face and the texts. For
 * a time jump they also store the prop id, the length and the worth, which the use button reads
 * later. Diamonds and tickets were credited beforehand, so their button just starts the flight and
 * closes, while a jump that is used now is taken out of the inventory and paid here. Both ways of
 * closing hide the panel first and then run the close callback.
 */
#include "rewards/wheel/UITurntableRewardPanel.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/props/PropInventory.h"
#include "rewards/wheel/WheelPrizes.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UITurntableRewardPanel);

using namespace WheelPrizes;

namespace {

// Kind and amount are joined without a separator: 10 diamonds are reported as
// slot_bonus_diamond10.
void ReportPrize(std::string_view kind, int amount) {
    const std::string name = fmt::format("slot_bonus_{}{}", kind, amount);
    GameController::GAEvent_ByWorld(false, name);
}

}  // namespace

void UITurntableRewardPanel::Awake() {
    OnClick("BackGroup/CloseButton", &UITurntableRewardPanel::CloseThisPanel);
    OnClick("BackGroup/BackPanel/BackButton", &UITurntableRewardPanel::getReward, "sfx_OkButton");
    OnClick("BackGroup/UsePanel/UseButton", &UITurntableRewardPanel::UsePropsNow);
    OnClick("BackGroup/UsePanel/LateButton", &UITurntableRewardPanel::AddProps);
}

void UITurntableRewardPanel::OpenUpdatePanelInfo(const TurntableData& data) {
    _data = data;
    ShowFace(data.Type);
    const std::string kind = AsShown(data).Type;
    const std::string amount = std::to_string(data.Num);
    if (kind == kCrystal) {
        ShowTexts(amount, GameDataUtils.GetUnitLanguageStr("CrystalName"));
        ReportPrize("diamond", data.Num);
    } else if (kind == kTicket) {
        ShowTexts(amount, GameDataUtils.GetUnitLanguageStr("GoldTickets"));
        ReportPrize("ticket", data.Num);
    } else if (kind == kMoney) {
        // This has to come before MoneyText, which formats the worth that OfferTimeJump stores.
        // The prize's Num counts hours.
        OfferTimeJump(PropInventory::HourJumpId(data.Num), data.Num * kSecondsPerHour);
        ShowTexts(GameController::TimeJumpName(data.Num * kSecondsPerHour), MoneyText());
        ReportPrize("timeJump", data.Num);
    }
}

void UITurntableRewardPanel::OpenUpdatePanelInfoForAdsTimeJump(int MinTimeNum) {
    ShowFace(kMoney);
    // The length is in minutes here, and the prop id is the same whatever the length.
    OfferTimeJump(PropInventory::kVideoJumpId, MinTimeNum * kSecondsPerMinute);
    ShowTexts(GameController::TimeJumpName(MinTimeNum * kSecondsPerMinute), MoneyText());
}

void UITurntableRewardPanel::OpenUpdateDayJumpTime(int day, Callback<> callback, const std::string& timeID) {
    ShowFace(kMoney);
    OfferTimeJump(timeID, day * kSecondsPerDay);
    // ShowFace has just set the general picture for money, so the one that fits the length must be
    // set after it.
    Find<Image>("BackGroup/RewardIcon")->SetSprite(Game().LoadTimeJumpSprite(day * kSecondsPerDay));
    ShowTexts(GameController::TimeJumpName(day * kSecondsPerDay), MoneyText());
    closeCallback = std::move(callback);
}

// One test picks the buttons, so exactly one of the two groups is visible: use now or later for a
// time jump, OK for the rest.
void UITurntableRewardPanel::ShowFace(const std::string& kind) const {
    Find("BackGroup/UsePanel")->SetActive(kind == kMoney);
    Find("BackGroup/BackPanel")->SetActive(kind != kMoney);
    Find<Image>("BackGroup/RewardIcon")->SetSprite(Game().LoadTurntableRealIcon(kind));
    Find<ParticleSystem>("BackGroup/Confetti")->Play();
}

void UITurntableRewardPanel::ShowTexts(std::string_view amount, std::string_view detail) const {
    SetText("BackGroup/RewardText_1", amount);
    SetText("BackGroup/RewardText_2", detail);
}

void UITurntableRewardPanel::OfferTimeJump(std::string propId, int seconds) {
    m_PropId = std::move(propId);
    m_Seconds = seconds;
    // The worth is fixed at this moment. UsePropsNow pays this stored figure and does not work it
    // out again, so the player gets the amount on display.
    moneyRewardNum = MapRoot::CaculateBoosterReward(seconds);
}

std::string UITurntableRewardPanel::MoneyText() const {
    return fmt::format("({}{})", GameDataUtils.GetMoneySymbol(),
                       GameDataUtils.GetTillholdMoneyMode(moneyRewardNum, false, true));
}

void UITurntableRewardPanel::UsePropsNow() {
    if (!ActOnce()) return;
    // The close callback may open this panel for another jump.
    const BigInteger money = moneyRewardNum;
    const int seconds = m_Seconds;
    if (money.IsZero()) Log::Error("moneyRewardNum==0");
    // The id is read before the panel closes, so unlike the worth and the length it needs no copy.
    PropInventory::RemoeveRewardProp(m_PropId);
    CloseThisNotAnimPanel();
    PropInventory::PayTimeJump(money, seconds);
    // Sent last, when the prop is gone and the money is paid, so that listeners find the new
    // state.
    Events::DisPatchEvent(PropInventory::kChangedEvent);
}

// Relies on _data, which the wheel's entry point alone sets. That is enough, because the other two
// show time jumps, for which ShowFace hides this button.
void UITurntableRewardPanel::getReward() {
    const Vec2 start = Find("BackGroup/RewardIcon")->WorldPosition();
    if (_data.Type == kCrystal) Game().PlayDiamondFlyEffect(0, start);
    if (_data.Type == kTicket) Game().PlayTicketFlyEffect(0, start);
    CloseThisPanel();
}

void UITurntableRewardPanel::CloseThisPanel() {
    Close();
    // The member is emptied before the callback runs. A callback that opens this panel again can
    // therefore store a new one, which stays in place for the next closing.
    std::exchange(closeCallback, {})();
}

void UITurntableRewardPanel::CloseThisNotAnimPanel() {
    CloseAtOnce();
    std::exchange(closeCallback, {})();
}
