#pragma once

#include "world/figures/HumanRandomAction.h"

/// A line's counselor. It walks faster than the other figures, shows off its level when tapped, and at the top level
/// flies instead of walking.
class CounselorAction : public HumanRandomAction {
public:
    void Awake() override;
    void InitHumanState(bool isTopVip) override;

private:
    /// A counselor has a tap reaction of its own, in place of the other figures'.
    void OnTapped();
    void MoveingTran(Callback<> EndMoveing) override;
    void MaxLevelCounselorFlyAniamtion();
    void Land();
    void CarryOn();
};
