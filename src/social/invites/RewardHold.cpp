/*
 * Times a press frame by frame to show the tooltip of the enclosing RewardItem.
 */
#include "social/invites/RewardHold.h"

#include "engine/core/Time.h"
#include "social/invites/RewardItem.h"

REGISTER_COMPONENT(RewardButton);

void RewardHold::Update() {
    if (!b_isPressing) return;
    f_clickTime += Time::DeltaTime();
    if (f_clickTime > f_timeToShowInfo) m_Node->GetInParent<RewardItem>()->ShowRewardInfo();
}

void RewardHold::Release() {
    f_clickTime = 0;
    // OnDisable comes here too; without a press, the tooltip is left alone.
    if (std::exchange(b_isPressing, false)) m_Node->GetInParent<RewardItem>()->HideRewardInfo();
}
