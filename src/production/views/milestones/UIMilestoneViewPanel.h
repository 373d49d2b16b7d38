#pragma once

#include "framework/panels/AnimatedView.h"

struct CEventObj;

/// Lists every milestone of one line, or of all lines, and explains the one that was tapped last.
class UIMilestoneViewPanel : public AnimatedView {
public:
    void Awake() override;
    /// 0 to 9, or 10 for all lines.
    void OpenUpdatePanelInfo(int ProductionID);

private:
    void ChangeDetailedTips(const CEventObj& event);
    void ShowDetails(bool show) const;
};
