#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"

class Image;
class PassRewardItem;

/// The monthly pass: the level reached, and a free and a premium track of rewards on either side of the levels.
class UIBattlePassPanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;

    void OpenUpdatePanelInfo();
    /// After the premium track has been unlocked.
    void UpdatePayReward() const;

private:
    void SetLvItem();
    void GetRewardItem();
    void UpdateScoreInfo() const;
    void UpdateRewardItem() const;
    void UpdateCountDown();
    void ScrollToNextReward() const;

    void OnBtnClosePanelClick();
    void OnBtnUnLockAdvancedClick();
    void OnBtnGoClick();

    Ref<Node> top;
    Ref<Node> slidingPanel;
    /// The stretch of the line that leads to each level.
    std::vector<Ref<Image>> m_LevelBars;
    std::vector<Ref<PassRewardItem>> m_RewardItems;
};
