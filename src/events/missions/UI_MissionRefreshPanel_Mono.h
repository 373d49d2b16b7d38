#pragma once

#include "framework/panels/AnimatedView.h"

class Image;
class Text;

class UI_MissionRefreshPanel_tcfp : public AnimatedView {
public:
    void Awake() override;

protected:
    Ref<Image> m_Picture;
    Ref<Text> m_Description;
    Ref<Text> m_ButtonText;
    Ref<Node> m_DiamondMark;
};

/// Swaps all missions for new ones. The day's first swap is free, the next few cost a video and the rest diamonds.
class UI_MissionRefreshPanel_Mono : public UI_MissionRefreshPanel_tcfp {
public:
    void OnShow() const;

    void Awake() override;

private:
    void UpdateRefreshState() const;
    void OnRefreshButtonClick();
    void OnVideoWatched();
    void Refresh();
};
