/*
 * Declares an animated view that adds nothing but its button wiring.
 */
#pragma once

#include "framework/panels/AnimatedView.h"

/// Explains fame.
class UIReSetHelpPanel : public AnimatedView {
public:
    void Awake() override;
};
