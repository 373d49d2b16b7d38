#pragma once

#include "framework/panels/AnimatedView.h"

class UIBoosterPanel;
struct BoosterDataInfo;

/// Asks whether to spend diamonds on a time jump or on multiplier points.
class UIConfirmBuyBoosterPanel : public AnimatedView {
public:
    void Awake() override;
    void OpenUpdatePanelInfo(const Ref<UIBoosterPanel>& parent, const BoosterDataInfo& dataInfo);

private:
    void Confirm();

    Ref<UIBoosterPanel> parentPanel;
};
