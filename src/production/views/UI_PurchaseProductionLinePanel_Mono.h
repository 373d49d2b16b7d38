#pragma once

#include "framework/panels/AnimatedView.h"

/// Offers the five upper lines of an event world.
class UI_PurchaseProductionLinePanel_Mono : public AnimatedView {
public:
    static constexpr int kDiamondPrice = 500;

    void Awake() override;
    /// `way` only tags the analytics: 0 from the tower, 1 from the missions.
    void OnShow(int way);

private:
    void OnCloseButtonClick() { Close(); }
    void OnDiamondButtonClick();
    void OnDollarButtonClick();
    void Success();
    void Report(std::string_view step) const;

    int openWay = 0;
};
