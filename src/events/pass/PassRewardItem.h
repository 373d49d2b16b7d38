#pragma once

#include "engine/scene/Component.h"
#include "events/pass/BattlePass.h"

class Button;

/// The cell of one reward of the pass: locked, waiting to be claimed, or claimed.
class PassRewardItem : public Component {
public:
    /// Shows the rewards of a level. Call it once.
    void Init(int level);
    void UpdateMask() const;

protected:
    PassRewardItem(BattlePass::Track track, std::string buttonName)
        : m_Track(track), m_ButtonName(std::move(buttonName)) {}

private:
    void SetUIValue() const;
    void SetTips(bool shown, bool claimed) const;
    void OnBtnReceiveClick();

    BattlePass::Track m_Track;
    std::string m_ButtonName;
    Ref<Button> m_Button;
    int receiveLv = 0;
};

class NormalRewardItem : public PassRewardItem {
public:
    NormalRewardItem() : PassRewardItem(BattlePass::Track::Free, "btn_Normal") {}
};

class PayRewardItem : public PassRewardItem {
public:
    PayRewardItem() : PassRewardItem(BattlePass::Track::Premium, "btn_Reward") {}
};
