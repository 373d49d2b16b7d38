#pragma once

#include <vector>

#include "framework/panels/AnimatedView.h"

class RewardItem;

/// Invites friends through the platform's share sheet, and shows the ladder of rewards for those who came.
class UIFriendInvitePanel : public AnimatedView {
public:
    void OpenPanel();

    void Awake() override;

    /// The ladder with its progress bar, which the tutorial points at.
    Ref<Node> InviteGroupRect;

private:
    void InitReward();
    void InitMyInfo() const;
    void InviteFriend();

    std::vector<Ref<RewardItem>> rewardItems;
};
