#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "framework/panels/AnimatedView.h"
#include "state/StateEnums.h"

/// The gate before everything that depends on real time. It covers the screen while it fetches the network time,
/// brings the day and the cooldowns up to that time, and lets the feature that asked go on. When the time cannot be
/// had it waits for the player to try again.
class UICheckNetWorkPanel : public AnimatedView {
public:
    /// `callBack` runs if the cooldown of `cdType` is over, but not when the check finds a new day: the player then
    /// taps once more. `offlineCallback` gets the time index in any case.
    void OpenUpdatePanelInfo(CDType cdType, Callback<> callBack, Callback<int64_t> offlineCallback);

    void Awake() override;
    void OnExitMoveType() override;

private:
    void Update() override;
    void Retry();
    void CheckNetWork();
    void OnTime(DateTime networkTime);
    void OnFailure();
    void ReportSuccess(CDType type) const;
    void ReportFailure() const;

    Callback<> FinishCallBack;
    /// Who gets the time: the offline check, and the feature that asked.
    Callback<int64_t> OfflineCallBack;
    Callback<int64_t> m_FeatureTimeCallBack;
    CDType CurrentType = CDType::EndEnum;
    /// A request is under way, and for how many seconds.
    bool timeIsActive = false;
    float currentTime = 0;
};
