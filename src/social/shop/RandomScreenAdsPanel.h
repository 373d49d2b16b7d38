#pragma once

#include "framework/panels/AnimatedView.h"
#include "state/records/ShopRecords.h"

class Animation;
class AnimtionEvent;

/// A passer-by who asks the player to watch an interstitial. One tap shows it, and a second takes two diamonds in
/// thanks, whether or not there was one to see. Attributes: DelayClickTimePlayAds, DelayClickTimeGetReward.
class RandomScreenAdsPanel : public AnimatedView {
public:
    void Load(Properties& properties) override;
    void Awake() override;

    /// `showIndex` is a row of the table of characters.
    void InitInfo(int showIndex);
    void ClickAdsBtn();

private:
    void ShowScreenAds();
    void Thank();
    void GetReward();
    /// The character comes in and speaks, or goes away. `then` runs at the end of that.
    void Enter(const std::string& speechKey, Callback<> then);
    void Leave(Callback<> then);
    void AcceptTap(bool accept) const;

    /// Seconds until the first tap counts, and from that tap to the thanks.
    float DelayClickTimePlayAds = 1;
    float DelayClickTimeGetReward = 2;

    Ref<Button> m_Button;
    Ref<Animation> m_Stage;
    Ref<AnimtionEvent> m_StageEvents;
    ScreenAdsAnimInfo CurrentInfo;
    bool isTakeReward = false;
};
