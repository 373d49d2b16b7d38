#pragma once

#include "framework/panels/AnimatedView.h"

/// Explains the five skills of the underground's managers. Its texts are all keyed in the prefab.
class SkillHelpPanel : public AnimatedView {
public:
    void Awake() override;
};
