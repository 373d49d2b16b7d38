#pragma once

#include "engine/scene/Component.h"

/// A line's card on the milestone tab: its next milestone, and how far off that is. A tap lists them all.
class MilestoneViewItem : public Component {
public:
    void Awake() override;
    void UpdateViewItemInfo();

    /// The line.
    int ID = 0;

private:
    void OpenViewPanel() const;
};
