#pragma once

#include "framework/panels/AnimatedView.h"

/// The flying bonus's special offer: half an hour of income for a video. It stays open if the video is skipped.
class UIUFOAngelPanel : public AnimatedView {
public:
    void Awake() override;
    void OpenUpdatePanelInfo();

private:
    void Watch();
    void PayReward();
    void Decline();
};
