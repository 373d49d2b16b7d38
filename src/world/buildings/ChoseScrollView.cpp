/*
 * Keeps one card of the list selected: UpdateSelection and the itemChosen callback both end in
 * Select, which stores the index, refreshes the list and announces the choice.
 */
#include "world/buildings/ChoseScrollView.h"

#include "framework/events/CEventMonitor.h"

REGISTER_COMPONENT(ChoseScrollView);

namespace {

constexpr float kScrollSeconds = 0.4f;

}  // namespace

void ChoseScrollView::Awake() { itemChosen.Add({this, &ChoseScrollView::Select}); }

void ChoseScrollView::UpdateSelection(int index) {
    if (index < 0) index = Count() - 1;
    if (index >= Count()) index = 0;
    if (index == selectedIndex) return;
    // The first selection jumps there in 0 seconds, as there is no earlier card to scroll from.
    ScrollTo(index, selectedIndex < 0 ? 0 : kScrollSeconds);
    Select(index);
}

void ChoseScrollView::Select(int index) {
    selectedIndex = index;
    Refresh();
    Events::DisPatchEvent("ShowChoseTowerInfo", {.TowerIndex = index});
}
