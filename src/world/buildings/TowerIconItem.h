#pragma once

#include "engine/scene/Component.h"

/// A building's small picture in the chooser's grid. A tap selects its card.
class TowerIconItem : public Component {
public:
    void Awake() override;

    /// Shows a building as it stands now.
    void Init(int index);
    int CurrentIndex() const { return currentIndex; }
    /// Shows or hides the selection frame.
    void ShowIcon(bool selected) const;

private:
    void ClickIcon();

    int currentIndex = 0;
};
