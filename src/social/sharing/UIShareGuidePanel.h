#pragma once

#include "framework/panels/AnimatedView.h"

/// Offers diamonds for sharing an invitation with the game's icon. Nothing opens it at present.
class UIShareGuidePanel : public AnimatedView {
public:
    void Awake() override;

private:
    void Share();
    void OnShared();
};
