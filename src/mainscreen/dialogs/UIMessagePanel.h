#pragma once

#include "mainscreen/menu/MenuPageView.h"

class Animation;
class UIMilestonePanel;

/// The info panel of the bottom menu: three tabs over the milestones, the choice of building and the career.
class UIMessagePanel : public MenuPageView {
public:
    static constexpr int kMilestoneTab = 0;
    static constexpr int kTowerTab = 1;
    static constexpr int kStatisticsTab = 2;

    void OpenUpdatePanelInfo(bool playAnim);
    void ChangeTag(int tag);
    void LanguageInitSatic();
    void CloseThisPanel();

    /// -1 before the first opening.
    int CurrentPanelTag() const { return CurrentTagIndex; }
    Ref<UIMilestonePanel> MilestonePanel() const;
    Ref<Animation> UIMessagePanelAnim1() const;

    void Awake() override;

private:
    int CurrentTagIndex = -1;
};
