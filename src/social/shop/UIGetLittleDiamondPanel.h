#pragma once

#include "framework/panels/AnimatedView.h"

/// One of the three diamond gifts on the video profit buff's track. It pays when it is dismissed.
class UIGetLittleDiamondPanel : public AnimatedView {
public:
    void Awake() override;

    /// `gift` is 1, 2 or 3.
    void OpenPanel(int gift, int value);

private:
    void Collect();

    int id = 0;
    int diamondValue = 0;
};
