/*
 * Shows a ring of items through a pool of reused cells. Its main state is m_Position, counted in
 * items and free to run past either end: a drag sets it directly, MoveTo jumps or tweens it to a
 * whole place, and both end in Arrange, which hands items to cells and places them.
 */
#include "engine/ui/SnapList.h"

#include "engine/scene/Properties.h"

REGISTER_COMPONENT(SnapList);

namespace {

constexpr float kSnapSeconds = 0.3f;
/// A swipe goes on to the next item once it has covered this much of the way.
constexpr float kSwipeThreshold = 0.15f;

// The remainder of a negative number is negative in C++, hence the second step: Wrap(-1, 5) is 4.
// The count must not be zero.
int Wrap(int place, int count) { return (place % count + count) % count; }

}  // namespace

void SnapList::Load(Properties& properties) {
    if (std::string path; properties.Read("cell", path)) m_CellPrefab = Prefab::Load(path);
    properties.Read("content", m_ContentPath);
    properties.Read("cellInterval", m_CellInterval);
    properties.Read("itemWidth", m_ItemWidth);
}

void SnapList::SetCount(int count) {
    m_Motion.Kill();
    m_Goal = m_Count > 0 ? Wrap(m_Goal, m_Count) : 0;
    m_Position = static_cast<float>(m_Goal);
    m_Count = count;
    Refresh();
}

void SnapList::ScrollTo(int index, float seconds) {
    if (m_Count == 0) return;
    const int here = Truncate(std::round(m_Position));
    const int ahead = Wrap(index - here, m_Count);
    // With 10 items, going from 8 to item 1 gives an `ahead` of 3 and place 11; going to item 6
    // gives 8, which becomes -2. A tie goes forwards.
    MoveTo(here + (ahead * 2 > m_Count ? ahead - m_Count : ahead), seconds);
}

void SnapList::MoveTo(int place, float seconds) {
    m_Goal = place;
    m_Motion.Kill();
    if (seconds <= 0) {
        SetPosition(static_cast<float>(place));
    } else {
        m_Motion = Tween::Value(m_Position, static_cast<float>(place), seconds, {this, &SnapList::SetPosition})
                       .SetEase(Ease::OutCubic);
    }
}

void SnapList::Choose(int place) {
    if (m_Count == 0) return;
    MoveTo(place, kSnapSeconds);
    itemChosen.Raise(Wrap(place, m_Count));
}

void SnapList::OnBeginDrag(const PointerEvent&) {
    m_Motion.Kill();
    m_DragStart = m_Position;
}

void SnapList::OnDrag(const PointerEvent& event) {
    const float dragged = m_Node->ScreenToLocal(event.position).x - m_Node->ScreenToLocal(event.pressPosition).x;
    SetPosition(m_DragStart - dragged / m_ItemWidth);
}

void SnapList::OnEndDrag(const PointerEvent&) {
    // From 2, a drag to 2.2 goes on to 3, while one to 2.1 falls back to 2.
    Choose(Truncate(m_Position > m_DragStart ? std::ceil(m_Position - kSwipeThreshold)
                                             : std::floor(m_Position + kSwipeThreshold)));
}

// Counts from the goal, not the position, so quick notches add up while the tween is still
// running.
void SnapList::OnWheel(float notches) { Choose(m_Goal + (notches > 0 ? -1 : 1)); }

void SnapList::SetPosition(float position) {
    m_Position = position;
    Arrange(false);
}

void SnapList::Arrange(bool refill) {
    // An interval of 0.25 needs five cells, for the positions 0, 0.25, 0.5, 0.75 and 1. Between
    // items the last one falls beyond 1 and is hidden below.
    const int slotCount = Truncate(1 / m_CellInterval) + 1;
    while (std::ssize(m_Slots) < slotCount)
        m_Slots.push_back({m_CellPrefab.Instantiate<SnapCell>(Find(m_ContentPath))});

    const int first = Truncate(std::ceil(m_Position - 0.5f / m_CellInterval));
    for (int place = first; place < first + slotCount; ++place) {
        // A place maps to the same cell for as long as it is in view, so a step by one item
        // refills just the cell that comes round.
        Slot& slot = m_Slots[Wrap(place, slotCount)];
        const float position = 0.5f + (static_cast<float>(place) - m_Position) * m_CellInterval;
        const int item = m_Count > 0 && position <= 1 ? Wrap(place, m_Count) : -1;
        const bool isNew = std::exchange(slot.dataIndex, item) != item;
        slot.cell->SetActive(item >= 0);
        if (item < 0) continue;
        if (isNew || refill) slot.cell->UpdateContent(item);
        slot.cell->UpdatePosition(position);
    }
    m_Slots[Wrap(Truncate(std::round(m_Position)), slotCount)].cell->GetNode()->SetAsLastSibling();
}
