#pragma once

#include <cstdint>
#include <string>

#include "mainscreen/offline/OfflineDialog.h"

/// Welcomes the player back with what the lines earned meanwhile: to be collected as it is, five times over for
/// diamonds, or seven times over for a video.
class UIOfflinePanel : public OfflineDialog {
public:
    void OnShowPanel(int64_t secondsAway, const BigInteger& offlineValue);
    /// "26 H 5 M 3 S", without the hours when there are none.
    static std::string TimeAwayText(int64_t seconds);

    void Awake() override;
    void OnExitMoveType() override;

private:
    void DelayCloseButton();
    void ShowTimeAway(int64_t seconds) const;
    void CheckOnceNormal() const;
    void loopCheckDoubleBtn();

    void CloseBtnEvent() { Collect(" offlineValue ==0"); }
    void OnceGemBtnEvent();
    void OnDiamondsConfirmed();
    void DoubleAgainBtnEvent();
    void openGetRewardNumTips(int mul);

    /// Where the video button stands beside the diamond button, and where it stands alone.
    Vec2 WatchAdsPosNormalPos;
    Vec2 WatchAdsPosNotEnoughtDiamondPos;
    /// This showing has reported that a video was ready.
    bool adsisLoaded = false;
};
