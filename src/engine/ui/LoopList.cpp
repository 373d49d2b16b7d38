/*
 * Scrolls through many items with active cells only for those in view. Drags, flings and
 * ScrollToCell all move one offset through SetOffset, which clamps it, puts away the cells that
 * left the view and reuses them for the indices that came in. The wheel only adds speed, which
 * Update then turns into movement.
 */
#include "engine/ui/LoopList.h"

#include "engine/core/Time.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(LoopList);

namespace {

/// The share of a fling's speed that is left after a second, and the speed at which it stops.
constexpr float kDeceleration = 0.135f;
constexpr float kRestSpeed = 5;
constexpr float kVelocitySmoothing = 20;
/// The speed that a notch of the wheel adds.
constexpr float kWheelSpeed = 400;

}  // namespace

void LoopList::Load(Properties& properties) {
    if (std::string path; properties.Read("cell", path)) m_CellPrefab = Prefab::Load(path);
    properties.Read("content", m_ContentPath);
    properties.Read("horizontal", m_Horizontal);
    properties.Read("inertia", m_Inertia);
    properties.Read("cellSize", m_CellSize);
    properties.Read("spacing", m_Spacing);
}

void LoopList::RefillCells(int firstIndex) {
    Halt();
    m_Offset = static_cast<float>(firstIndex) * Pitch();
    RefreshCells();
}

void LoopList::RefreshCells() {
    // An empty range puts away every live cell, so SetOffset takes cells anew and tells each its
    // index again.
    KeepCells(0, -1);
    SetOffset(m_Offset);
}

void LoopList::ScrollToCell(int index, float speed) {
    Halt();
    const float goal = Clamped(static_cast<float>(index) * Pitch());
    const float seconds = std::abs(goal - m_Offset) / std::max(speed, 1.0f);
    m_Motion = Tween::Value(m_Offset, goal, seconds, {this, &LoopList::SetOffset});
}

int LoopList::GetCurrentIndex() const { return Truncate(std::round((m_Dragging ? m_DragStart : m_Offset) / Pitch())); }

std::vector<Ref<LoopCell>> LoopList::Cells() const {
    std::vector<Ref<LoopCell>> cells;
    for (const auto& [index, cell] : m_Live) cells.push_back(cell);
    return cells;
}

void LoopList::OnDisable() {
    m_Dragging = false;
    m_Velocity = 0;
}

void LoopList::OnBeginDrag(const PointerEvent& event) {
    if (!IsEnabled()) return;
    Halt();
    m_Dragging = true;
    m_DragStart = m_LastOffset = m_Offset;
    dragBegan.Raise(event.pressPosition);
}

void LoopList::OnDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    // A scroll started during the drag would pull against the finger, so it is dropped.
    m_Motion.Kill();
    SetOffset(m_DragStart - (Along(event.position) - Along(event.pressPosition)));
}

void LoopList::OnEndDrag(const PointerEvent& event) {
    if (!m_Dragging) return;
    // Raised before the flag falls, so listeners still get the drag's starting cell from
    // GetCurrentIndex.
    dragEnded.Raise(event.position);
    m_Dragging = false;
}

void LoopList::OnWheel(float notches) {
    if (IsEnabled()) m_Velocity -= notches * kWheelSpeed;
}

void LoopList::Update() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!m_Inertia || seconds <= 0) return;
    if (m_Dragging) {
        const float speed = (m_Offset - std::exchange(m_LastOffset, m_Offset)) / seconds;
        // Smooths the speed over several frames: at 0.01 s a fifth of the new speed is blended in,
        // from 0.05 s on all of it.
        m_Velocity = Lerp(m_Velocity, speed, Clamp01(seconds * kVelocitySmoothing));
    } else if (std::abs(m_Velocity) > kRestSpeed) {
        const float wanted = m_Offset + m_Velocity * seconds;
        SetOffset(wanted);
        // An offset that was clamped means an end was reached, and the fling stops. The power
        // keeps the slowing independent of the frame rate: two steps of 0.5 s leave 0.135, as one
        // of 1 s does.
        m_Velocity = m_Offset == wanted ? m_Velocity * std::pow(kDeceleration, seconds) : 0;
    }
}

float LoopList::Along(Vec2 screenPoint) const {
    const Vec2 local = m_Node->ScreenToLocal(screenPoint);
    return m_Horizontal ? local.x : -local.y;
}

float LoopList::Clamped(float offset) const {
    if (totalCount < 0) return offset;
    // No spacing follows the last cell: 10 cells at a pitch of 100 with spacing 10 are 990 long,
    // so a view of 300 stops at 690. A list shorter than its view stays at 0.
    const float length = static_cast<float>(totalCount) * Pitch() - m_Spacing;
    return std::max(0.0f, std::min(offset, length - ViewLength()));
}

void LoopList::Halt() {
    m_Motion.Kill();
    m_Velocity = 0;
}

void LoopList::SetOffset(float offset) {
    m_Offset = Clamped(offset);
    const int first = Truncate(std::floor(m_Offset / Pitch()));
    // With a pitch of 100 and a view of 300, offset 150 shows cells 1 to 4, and offset 100 only 1
    // to 3.
    int last = Truncate(std::ceil((m_Offset + ViewLength()) / Pitch())) - 1;
    if (totalCount >= 0) last = std::min(last, totalCount - 1);
    // Comes before the loop so that TakeCell can reuse these cells in the same pass.
    KeepCells(first, last);

    for (int index = first; index <= last; ++index) {
        const bool isNew = !m_Live.contains(index);
        const Ref<LoopCell> cell = isNew ? m_Live[index] = TakeCell() : m_Live[index];
        const float centre = static_cast<float>(index) * Pitch() - m_Offset + (CellLength() - ViewLength()) / 2;
        cell->GetNode()->SetAnchoredPosition(m_Horizontal ? Vec2{centre, 0} : Vec2{0, -centre});
        // A cell that stays in view is not told its index again, so changed data needs
        // RefreshCells.
        if (isNew) cell->ScrollCellIndex(index);
    }
}

void LoopList::KeepCells(int first, int last) {
    std::erase_if(m_Live, [&](const auto& entry) {
        if (entry.first >= first && entry.first <= last) return false;
        entry.second->SetActive(false);
        m_Spare.push_back(entry.second);
        return true;
    });
}

Ref<LoopCell> LoopList::TakeCell() {
    if (m_Spare.empty()) return m_CellPrefab.Instantiate<LoopCell>(Content());
    const Ref<LoopCell> cell = m_Spare.back();
    m_Spare.pop_back();
    cell->SetActive(true);
    return cell;
}
