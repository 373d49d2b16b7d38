#pragma once

#include "engine/render/Sprite.h"
#include "social/invites/RewardHold.h"
#include "state/records/SocialRecords.h"

class Button;

/// A rung of the invite ladder: locked, claimable or claimed.
class RewardItem : public RewardHold {
public:
    void InitInfo(const RewardItemInfo& row);
    /// Unlocks the rung if enough friends have come, and shows its state.
    void InitStatus();
    /// The panel's tooltip, filled for this rung.
    void ShowRewardInfo() const;
    void HideRewardInfo() const { m_Tooltip->SetActive(false); }

    void Awake() override;
    void Start() override;

    /// The reward's picture.
    Sprite sp;

private:
    void BtnRewardOnClick();
    /// Runs together with the grant, so that no save holds the one without the other.
    void MarkClaimed();
    void ShowAmounts(const Node& card) const;

    RewardItemInfo itemInfo;
    Ref<Button> m_Button;
    Ref<Node> m_Tooltip;
    Vec2 normalRewardSize;
};
