#include "mainscreen/offline/UICheckNetWorkPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "framework/loop/TimeHelper.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"
#include "mainscreen/offline/DailyLimits.h"
#include "platform/sdk/SDKSupervisor.h"
#include "platform/server/ServerCommunication.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UICheckNetWorkPanel);

namespace {

constexpr float kDelayBeforeRequest = 0.5f;
constexpr float kWaitForOtherClose = 0.05f;

/// How the analytics name a check, by what asked for it.
struct CheckName {
    std::string stem;
    /// Its events are keys of the statistics table, and its duration is reported too.
    bool keyed = false;

    void Send(const std::string& suffix) const {
        keyed ? GameController::GAEvent(stem + suffix) : GameController::GAEventNoKey(stem + suffix);
    }
};

std::optional<CheckName> NameOfCheck(CDType type) {
    if (Game().isLoad) return CheckName{"loading_login", true};
    if (Game().isSwitch) return CheckName{"loading_focus", true};
    if (type == CDType::TreasureHunt) return CheckName{"loading_treasure"};
    if (type == CDType::Turntable) return CheckName{"loading_slot"};
    if (type == CDType::FreeChest) return CheckName{"loading_freeSlot", true};
    return std::nullopt;
}

}  // namespace

void UICheckNetWorkPanel::OpenUpdatePanelInfo(CDType cdType, Callback<> callBack, Callback<int64_t> offlineCallback) {
    // A feature and an offline check may both be waiting, as when the player has been away to mend the connection.
    // One answer serves both.
    if (cdType != CDType::EndEnum) {
        CurrentType = cdType;
        FinishCallBack = std::move(callBack);
        m_FeatureTimeCallBack = std::move(offlineCallback);
    } else if (offlineCallback) {
        OfflineCallBack = std::move(offlineCallback);
    }
    Find<Animation>("CheckIcon")->Play();
    // A check that is answered promptly should not flash an hourglass.
    Find("CheckIcon")->SetAlpha(0);
    Tween::FadeGroup(Find("CheckIcon"), 1, 0.2f).SetDelay(0.7f);
    Retry();
}

void UICheckNetWorkPanel::Awake() { OnClick("BackGroup/RetryButton", &UICheckNetWorkPanel::Retry); }

void UICheckNetWorkPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    Find<Animation>("CheckIcon")->Stop();
}

void UICheckNetWorkPanel::Update() {
    if (timeIsActive) currentTime += Time::DeltaTime();
}

void UICheckNetWorkPanel::Retry() {
    timeIsActive = false;
    Find("BackGroup")->SetActive(false);
    Scheduler().Restart({this, &UICheckNetWorkPanel::CheckNetWork}, kDelayBeforeRequest, "DelayEXCheck");
}

void UICheckNetWorkPanel::CheckNetWork() {
    if (const auto name = NameOfCheck(CurrentType)) name->Send("_appear");
    currentTime = 0;
    timeIsActive = true;
    ServerCommunication::_instance->RequestWebTime({this, &UICheckNetWorkPanel::OnTime},
                                                   {this, &UICheckNetWorkPanel::OnFailure});
}

// Every time source that answers calls this. The first finds the callbacks, and the others only update the cooldowns.
void UICheckNetWorkPanel::OnTime(DateTime networkTime) {
    if (IsShown() && !timeIsActive) return;  // a late answer to the check before this one
    if (IsShown() && WindowSwitch::instance->IsCloseInProgress()) {
        // The gate's own close would be ignored now, and leave it over the screen for good.
        return Scheduler().Schedule({this, [=, this] { OnTime(networkTime); }}, kWaitForOtherClose);
    }
    if (SDKSupervisor::isTest()) networkTime = Clock::Now();
    const int64_t now = TimeHelper::ConvertDateTimeInt(networkTime);
    const CDType type = std::exchange(CurrentType, CDType::EndEnum);
    const Callback<> finish = std::exchange(FinishCallBack, {});
    const Callback<int64_t> offline = std::exchange(OfflineCallBack, {});
    const Callback<int64_t> featureTime = std::exchange(m_FeatureTimeCallBack, {});
    timeIsActive = false;
    if (IsShown()) CloseAtOnce();

    offline(now);
    featureTime(now);
    Game().CheckGameEventActive(now);
    DailyLimits::Update(networkTime, type, finish);
    MapRoot::Instance()->InitScreenAdsNetInfo(networkTime);
    ReportSuccess(type);
}

void UICheckNetWorkPanel::OnFailure() {
    timeIsActive = false;
    Find("BackGroup")->SetActive(true);
    ReportFailure();
    if (OfflineCallBack) Game().GiveTheRewardsThatWait();
}

void UICheckNetWorkPanel::ReportSuccess(CDType type) const {
    const std::optional<CheckName> name = NameOfCheck(type);
    if (!name) return;
    name->Send("_success");
    if (name->keyed)
        GameController::GAEventNoKey(fmt::format("{}_time{}", name->stem, Truncate(std::ceil(currentTime))));
    if (!std::exchange(Game().isLoad, false)) Game().isSwitch = false;
}

void UICheckNetWorkPanel::ReportFailure() const {
    if (Game().isLoad || Game().isSwitch) GameController::GAEventNoKey(NameOfCheck(CurrentType)->stem + "_fail");
    if (CurrentType == CDType::TreasureHunt) GameController::GAEventNoKey("loading_treasure_fail");
    if (CurrentType == CDType::Turntable) GameController::GAEventNoKey("loading_freeSlot_fail");
    if (CurrentType == CDType::FreeChest) {
        GameController::GAEvent("loading_freeSlot_fail");
        Log::Error("网络_免费宝箱_失败");
    }
}
