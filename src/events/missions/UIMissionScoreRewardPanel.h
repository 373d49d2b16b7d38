/*
 * Declares the popup for one score reward: a base that holds its widgets, and a panel that fills
 * them and makes the claim.
 */
#pragma once

#include "framework/panels/AnimatedView.h"
#include "state/records/EventRecords.h"

class Image;
class Text;

class UI_MissionScoreRewardPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Image> m_Icon;
    Ref<Text> m_Count;
    Ref<Text> m_Description;
};

/// Hands over one reward of the score track.
class UIMissionScoreRewardPanel : public UI_MissionScoreRewardPanel_tcfp {
public:
    void InitInfo(const MissionScoreReward& data);

    void Awake() override;

private:
    void GetReward();

    // A copy, kept from InitInfo until the claim.
    MissionScoreReward _data;
};
