#pragma once

#include "framework/panels/AnimatedView.h"

/// The way into the treasure hunt: it says whether a hunt can start, and offers a video that ends the cooldown.
class UITreasureHuntWindow : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;
    void OpenUpdatePanelInfo();

private:
    void LoopUpdateTreasureHuntWindowButtonStatus();
    /// Whether the video is on offer: while a cooldown runs, unless the day's hunts are used up.
    static bool IsMask();
    void MaskResetButton();
    void ShowResetButton(bool shown) const;
    void WatchADS();
    void EndCooldown();
    void OpenTreasureHunt();
    void CloseThisPanel();
};
