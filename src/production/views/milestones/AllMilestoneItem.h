#pragma once

#include "engine/scene/Component.h"

/// The card of the milestones that every line must reach. The icons of the lines that lag behind are dark.
class AllMilestoneItem : public Component {
public:
    void Awake() override;
    void UpdateItemData();
};
