#pragma once

#include "framework/panels/AnimatedView.h"
#include "state/records/EventRecords.h"

/// Advertises a running promotion and counts its time down. A tap anywhere leads to the feature that it is about.
class UIEventPromotePanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;

    void OpenUpdatePanelInfo(const GameEventData& eventData, int64_t secondsLeft);
    /// One second of the countdown. At its end the notice that the promotion is over takes this panel's place.
    void LoopUpdateTimeText();
    void Excellent();
    void CloseThisPanel();

private:
    void ShowEvent() const;

    GameEventData currentEventData;
    int64_t currentDuration = 0;
    Vec2 titleStartPos;
};
