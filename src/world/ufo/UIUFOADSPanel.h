#pragma once

#include "engine/core/BigInteger.h"
#include "framework/panels/AnimatedView.h"

class SplitBigIntegerText;

/// The flying bonus's video offer: a multiple of its reward for a video, or the plain reward on closing. Either choice
/// closes it at once, so a video that is skipped pays nothing.
class UIUFOADSPanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;

    /// `ufoPos` is where the plain reward's label will rise.
    void Init(const BigInteger& reward, Vec2 ufoPos);
    /// Lays the shop's banners out again, after a purchase.
    void ScrollPositionControllerEnabledFalse() { InitContentData(); }
    void ClosePanel();

private:
    void InitContentData();
    void loopCheckOUIUFOADSPanelAdsBtn();
    /// False when the choice has been made already.
    bool Choose();
    void watchAdsGetReward();
    void ClickCloseBtn();

    Ref<Button> watchAdsBtn;
    Ref<Button> closePanelBtn;
    Ref<SplitBigIntegerText> txtGetRewardNum;

    BigInteger simpleReward;
    BigInteger ADSReward;
    Vec2 _ufoItemPos;
};
