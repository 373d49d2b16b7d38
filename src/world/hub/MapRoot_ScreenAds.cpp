/*
 * Turns the time since the first play day into a home-screen offer of a screen ad. Once enough
 * time has passed, the number of ads so far picks the limits, and a countdown reschedules itself
 * every second under one key. An offer ends that chain, so SetScreenAdsInfo or
 * ChountRandomAdsShowTime must run again before another can come.
 */
#include "engine/core/Random.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kCountdownKey[] = "ChountRandomAdsShowTime";

/// Copied from the preferences into the player's state the first time.
std::optional<DateTime> FirstPlayDate() {
    if (GameDataUtils.BirthDayNetDate.empty()) {
        const auto day = SDKSupervisor::StoredBirthDay();
        if (day) GameDataUtils.BirthDayNetDate = day->ToString();
    }
    return DateTime::Parse(GameDataUtils.BirthDayNetDate);
}

bool HasSeenEnough(const ScreenAdsInfo& limits) {
    return GameDataUtils.CurrentShowAdsCount >= limits.MaxAdsCountOneDay ||
           GameDataUtils.ShowAdsCountTemp >= limits.EachAdsCount || GameDataUtils.IsPurchaser;
}

}  // namespace

void MapRoot::InitScreenAdsNetInfo(DateTime networkTime) {
    const auto birthDay = FirstPlayDate();
    if (!birthDay) return;
    userPlayTimeLong = std::abs((networkTime - *birthDay).WholeSeconds());
    SetScreenAdsInfo();
}

void MapRoot::SetScreenAdsInfo() {
    const ScreenAdsArgument& argument = GameDataUtils.ScreenAdsArgument;
    if (userPlayTimeLong < argument.RamdonScreenUnlockTime) return;
    // With AdsTypeNum 5, a TotalAdsCount of 4 takes entry 1 and a count of 5 takes entry 0.
    CurrentInfo = GameDataUtils.ScreenAdsInfoList.at(GameDataUtils.TotalAdsCount < argument.AdsTypeNum ? 1 : 0);
    if (std::exchange(isFirstSetInfo, false)) currentScreenAdsCountTime = CurrentInfo.CD;
    ChountRandomAdsShowTime();
}

void MapRoot::ChountRandomAdsShowTime() {
    // Cancelling the pending count or offer first keeps repeated calls from running two countdowns
    // at once.
    Scheduler().UnScheduleAll(kCountdownKey);
    if (HasSeenEnough(CurrentInfo)) return;
    const bool isDue = currentScreenAdsCountTime <= 0 && Sdk().HasScreenADS() && Game().IsUIHome();
    // The count goes on below zero while no ad is ready or the player is away from home, so the
    // offer follows soon after both hold.
    --currentScreenAdsCountTime;
    // The offer takes the place of the next count, so one second cannot bring two.
    Scheduler().Schedule({this, isDue ? &MapRoot::OfferScreenAds : &MapRoot::ChountRandomAdsShowTime}, 1,
                         kCountdownKey);
}

void MapRoot::OfferScreenAds() {
    if (!Game().IsUIHome()) {
        ChountRandomAdsShowTime();
        return;
    }
    currentScreenAdsCountTime = CurrentInfo.CD;
    Game().OpenRandomScreenAdsPanel(Random::Range(0, static_cast<int>(GameDataUtils.ScreenAdsAnimInfoList.size())));
}
