#pragma once

#include "framework/panels/AnimatedView.h"

/// Offers a rebirth as it is, or with more fame for a video. Afterwards, as `JustTips`, it tells what the video gave.
class UIReSetPanel : public AnimatedView {
public:
    void OpenUpdatePanelInfo(bool JustTips);

    void Awake() override;
    void OnExitMoveType() override;

private:
    void ShowVideoBonus() const;
    void UpdateADSButtonStatus() const;
    void ReSetNow();
    void WatchVideo();
    void OnVideoWatched();
};
