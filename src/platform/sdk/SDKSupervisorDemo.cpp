/*
 * Puts the game's own steps around the base class's start-up and keeps the interstitials'
 * cooldown.
 */
#include "platform/sdk/SDKSupervisorDemo.h"

#include "engine/core/StaticReset.h"
#include "framework/loop/LogicScheduler.h"
#include "state/DBManager.h"

REGISTER_COMPONENT(SDKSupervisorDemo);

namespace {

const StaticReset kResetPromotion([] { SDKSupervisorDemo::IsFirstOpenEventPromote = false; });

}  // namespace

SDKSupervisorDemo::SDKSupervisorDemo() {
    if (!_ins) _ins = this;
}

void SDKSupervisorDemo::InitSDKDemoInLoadingScreen() {
    SDKSupervisor::InitSDKDemoInLoadingScreen();
    IsFirstOpenEventPromote = true;
}

void SDKSupervisorDemo::initSupervisor() {
    // Takes the place even when an earlier object claimed it in its constructor.
    _ins = this;
    SetCaculateDayAction([](int) {});
    SDKSupervisor::initSupervisor();
}

void SDKSupervisorDemo::LoadLanguage() { DBManager::LoadLanguage(); }

void SDKSupervisorDemo::loopAdsShowCD() {
    const auto countDown = [this] {
        // From 30, the thirtieth tick reaches 0, raises the flag and rewinds the count; the loop
        // then goes on counting.
        if (--ScreenASDShowCD > 0) return;
        CanScreenASDShow = true;
        ScreenASDShowCD = kInterstitialCooldown;
    };
    Scheduler().Loop({this, countDown}, 1, "loopAdsShowCD", TimerPace::Seconds);
}
