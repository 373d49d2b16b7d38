#pragma once

#include "engine/scene/Component.h"
#include "state/records/EventRecords.h"

class Image;
class Slider;
class Text;
class Toggle;

class AwardItem_Activity_tcfp : public Component {
public:
    void Awake() override;

protected:
    Ref<Image> m_Icon;
    Ref<Node> m_ClaimedMark;
    Ref<Text> m_Count;
    Ref<Text> m_Name;
    Ref<Slider> m_Bar;
    Ref<Text> m_BarText;
    Ref<Node> m_RedDot;
};

/// A step of the score track. The one without a toggle is the large view of whichever step is selected.
class AwardItem_Activity_Mono : public AwardItem_Activity_tcfp {
public:
    /// Shows the reward at a position of the track.
    void Init(int ID);
    void UpdateUI() const;
    void ChangeToggleValue(bool on) const;
    const MissionScoreReward& Reward() const { return _reward; }

    void Awake() override;

private:
    bool isSpecial() const { return !toggle; }
    void ShowProgress() const;

    MissionScoreReward _reward;
    Ref<Toggle> toggle;
    int _ID = 0;
};
