/*
 * Offers, shows and pays out the video for a time jump, for whichever row passed its terms to
 * Init. ShowState sets the button and keeps itself running on a timer while the button cannot be
 * pressed. Watch leads to Grant, which updates the row's counters and calls ShowState again, so
 * the new cooldown appears at once.
 */
#include "rewards/videos/VideoTimeJump.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/props/PropInventory.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int kAdPlace = 2;

}  // namespace

void VideoTimeJump::Init(Terms terms, Ref<Button> button, Ref<Text> status, Callback<bool> onState) {
    m_Terms = std::move(terms);
    m_Button = std::move(button);
    m_Status = std::move(status);
    m_OnState = std::move(onState);
}

bool VideoTimeJump::IsAllowed(const Terms& terms) {
    // A cooldown of 0 still counts as running: with a limit of 5 and 4 watched, -1 allows a video
    // and 0 does not.
    return GameDataUtils.*terms.watchedToday < terms.maxPerDay && GameDataUtils.*terms.cooldownLeft < 0;
}

void VideoTimeJump::ShowState() {
    const int cooldownLeft = GameDataUtils.*m_Terms.cooldownLeft;
    const bool soldOut = GameDataUtils.*m_Terms.watchedToday >= m_Terms.maxPerDay;
    // The SDK is asked only if the limit and the cooldown allow a video.
    const bool ready = IsAllowed(m_Terms) && VideoOffer::CheckAgain();
    m_Button->SetInteractable(ready);

    if (soldOut || ready) {
        m_Status->SetKey(ready ? "Get_with_video" : "Come_back_tomorrow");
    } else {
        // Reached when the limit is not the reason. A cooldown of 0 or more shows its time, and
        // below zero the missing video is what remains.
        m_Status->SetText(cooldownLeft >= 0 ? GameController::NumToHMS(cooldownLeft)
                                            : GameController::GetAdsButtonText());
    }
    // Sold out, it waits for the new day, which may start while the panel is open.
    if (ready) {
        Scheduler().UnSchedule(m_Terms.timerKey);
    } else if (!Scheduler().IsPending(m_Terms.timerKey)) {
        // The timer calls this method again, so the check for a pending one keeps each turn from
        // scheduling another under the same key.
        Scheduler().Repeat({this, &VideoTimeJump::ShowState}, 1, m_Terms.timerKey, TimerPace::Seconds);
    }
    m_OnState(ready);
}

void VideoTimeJump::Watch(Callback<> onWatched) {
    const auto reward = [this, onWatched] {
        onWatched();
        Grant();
    };
    Sdk().ShowVideo("Item_booster_timejupe", kAdPlace, {this, reward});
}

void VideoTimeJump::Grant() {
    MapRoot::AddDefineProps(PropsType::Consumable, PropInventory::kVideoJumpId);
    Game().OpenAdsTimeJumpRewardPanel(m_Terms.minutes);
    GameDataUtils.*m_Terms.cooldownLeft = m_Terms.cooldown;
    // The parentheses are needed, because ++ binds more tightly than the member pointer operator.
    ++(GameDataUtils.*m_Terms.watchedToday);
    GameController::GAEventNoKey("Item_booster_timejupe_get");
    // Comes after the prop is added, so that the list refills with it.
    Events::DisPatchEvent(PropInventory::kChangedEvent);
    ShowState();
}
