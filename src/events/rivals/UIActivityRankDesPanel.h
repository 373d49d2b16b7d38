#pragma once

#include "framework/panels/AnimatedView.h"

class Image;

/// The widgets of the leaderboard's help that change.
class UI_ActivityRankDesPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Image> image_img_Activity;
};

/// Explains how the event's leaderboard works.
class UIActivityRankDesPanel : public UI_ActivityRankDesPanel_tcfp {
public:
    void Awake() override;
    void UpdateInfo() const;
};
