#pragma once

#include "framework/panels/AnimatedView.h"

/// Sells the profit buff for videos: each adds two hours, without limit. A track of the day's videos holds three gifts
/// of diamonds. The buff itself is MapRoot's.
class UIMainBuffPanel : public AnimatedView {
public:
    void Awake() override;
    void OnReInit() override;
    void OnExitMoveType() override;
    void OpenUpdatePanelInfo();

private:
    void LoopUpdateBuffTimeAndADSStatText();
    void ShowPatron(bool celebrating) const;
    /// The track and its gifts.
    void UpdateView() const;
    /// How full the track is.
    static float ProgressValue();

    void WatchADSOnClick();
    void OnVideoWatched();
    void TakeGift(int id) const;
    void CloseThisPanel();
};
