#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Pointer.h"

/// The component on the root of a SnapList's cell. It places itself.
class SnapCell : public Component {
public:
    /// Shows an item.
    virtual void UpdateContent(int dataIndex) = 0;
    /// From 0 at the list's left end to 1 at its right; the item in view is at 0.5.
    virtual void UpdatePosition(float position) = 0;
};

/// A horizontal carousel that wraps round, and comes to rest on an item after a swipe or a turn of the wheel.
/// Attributes: cell (a prefab), content (the path of the cells' parent), cellInterval (between the positions of two
/// neighbours) and itemWidth (the drag that moves it on by one item).
class SnapList : public Component, public DragHandler {
public:
    int Count() const { return m_Count; }
    /// Also refreshes the cells.
    void SetCount(int count);
    /// Tells the visible cells their items again.
    void Refresh() { Arrange(true); }
    /// Goes the shorter way round.
    void ScrollTo(int index, float seconds);
    /// In items; whole while it rests.
    float Position() const { return m_Position; }

    /// Raised with the item at which the player's swipe or turn will end.
    Signal<int> itemChosen;

    void Load(Properties& properties) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    struct Slot {
        Ref<SnapCell> cell;
        int dataIndex = -1;
    };

    void SetPosition(float position);
    void MoveTo(int place, float seconds);
    void Choose(int place);
    void Arrange(bool refill);

    Prefab m_CellPrefab;
    std::string m_ContentPath;
    float m_CellInterval = 0.25f;
    float m_ItemWidth = 400;

    std::vector<Slot> m_Slots;
    int m_Count = 0;
    /// Places count on past the ends: place p shows item p modulo the count.
    float m_Position = 0;
    int m_Goal = 0;
    float m_DragStart = 0;
    Tween m_Motion;
};
