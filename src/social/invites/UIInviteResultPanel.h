#pragma once

#include "framework/panels/AnimatedView.h"

/// Lists the friends who have accepted an invitation, once a run, and leads on to their rewards.
class UIInviteResultPanel : public AnimatedView {
public:
    void OpenPanel();

    void Awake() override;

private:
    void GetRewardBtnOnClick();
    void ClosePanel();
};
