#pragma once

#include "platform/sdk/SDKSupervisor.h"

/// The game's bridge object (Prefabs/PlatformBridge). It stands in the loading scene and survives every later one.
class SDKSupervisorDemo : public SDKSupervisor {
public:
    static inline Ref<SDKSupervisorDemo> _ins;
    /// Set at start-up, and cleared by the first promotion of an event.
    static inline bool IsFirstOpenEventPromote = false;

    /// The first one is `_ins` at once, so that it is there for the Awake of every node in the scene.
    SDKSupervisorDemo();

    void InitSDKDemoInLoadingScreen() override;
    void initSupervisor() override;
    void LoadLanguage();

    using SDKSupervisor::ShowADS;
    void ShowADS(int adType, int adPlace) { ShowADS(adType, adPlace, nullptr); }
    /// What works out the time that an advertisement covered before its reward, which it is given, can change the game.
    void SetUpExtraVedioCb(Callback<Callback<>> callback) { extraVedioCb = std::move(callback); }
    /// Counts the interstitials' cooldown down, each second from now on.
    void loopAdsShowCD();
    /// Only other platforms act on this.
    void CountPlayerLevel() {}

    static constexpr int kInterstitialCooldown = 30;
    int ScreenASDShowCD = kInterstitialCooldown;
    bool CanScreenASDShow = true;
};

inline SDKSupervisorDemo& Sdk() { return *SDKSupervisorDemo::_ins; }
