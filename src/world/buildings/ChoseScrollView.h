#pragma once

#include "engine/ui/SnapList.h"

/// The carousel of building cards, one of which is selected.
class ChoseScrollView : public SnapList {
public:
    void Awake() override;

    /// -1 until the first selection.
    int SelectedIndex() const { return selectedIndex; }
    /// Scrolls to a card. One step past either end is the other end.
    void UpdateSelection(int index);

private:
    void Select(int index);

    int selectedIndex = -1;
};
