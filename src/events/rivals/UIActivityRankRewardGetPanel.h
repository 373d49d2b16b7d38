#pragma once

#include "events/rivals/RankRecords.h"
#include "framework/panels/AnimatedView.h"

class Text;

/// The widgets of the rank reward's dialog that change.
class UI_ActivityRankRewardGetPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Text> text_txt_Des;
};

/// Pays the rank reward of the event that has ended. Closing it keeps the reward for later.
class UIActivityRankRewardGetPanel : public UI_ActivityRankRewardGetPanel_tcfp {
public:
    void Awake() override;
    void UpdateInfo();

private:
    void UpdateImage(size_t index) const;
    void GetReward();

    /// The band that is shown, and so the one that is paid.
    RankRewardConfig config;
};
