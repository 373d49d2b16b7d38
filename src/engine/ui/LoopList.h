#pragma once

#include <map>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Pointer.h"

/// The component on the root of a LoopList's cell.
class LoopCell : public Component {
public:
    /// Shows the item at an index, which in an endless list may be negative.
    virtual void ScrollCellIndex(int index) = 0;
};

/// A list of equal cells, from the top or the left, that keeps only those in view and may have no ends. Give its node
/// a Mask and an Image. Disabled, it keeps its cells and ignores the pointer.
/// Attributes: cell (a prefab), content (the path of a child that fills the node, "Content" by default), horizontal
/// (false), cellSize (along the list; the node's own length by default), spacing, inertia (true).
class LoopList : public Component, public DragHandler {
public:
    static constexpr int kEndless = -1;

    /// Takes effect with RefillCells or RefreshCells.
    int totalCount = 0;
    /// Raised with the pointer's place on the screen. A listener of the second may call ScrollToCell.
    Signal<Vec2> dragBegan;
    Signal<Vec2> dragEnded;

    /// Shows the list from that index on, filling every cell anew.
    void RefillCells(int firstIndex = 0);
    /// Fills every cell anew where it is.
    void RefreshCells();
    /// Brings a cell to the start of the view, at `speed` units a second.
    void ScrollToCell(int index, float speed);
    /// The cell that is nearest to the start of the view; during a drag and as it ends, where the drag began.
    int GetCurrentIndex() const;
    /// The cells in view, in order.
    std::vector<Ref<LoopCell>> Cells() const;
    Ref<Node> Content() const { return Find(m_ContentPath); }

    void Load(Properties& properties) override;
    void OnDisable() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

private:
    void Update() override;
    float ViewLength() const { return m_Node->Size()[m_Horizontal ? 0 : 1]; }
    float CellLength() const { return m_CellSize > 0 ? m_CellSize : ViewLength(); }
    float Pitch() const { return std::max(CellLength() + m_Spacing, 1.0f); }
    /// How far along the list a point of the screen lies.
    float Along(Vec2 screenPoint) const;
    float Clamped(float offset) const;
    void Halt();
    void SetOffset(float offset);
    void KeepCells(int first, int last);
    Ref<LoopCell> TakeCell();

    Prefab m_CellPrefab;
    std::string m_ContentPath = "Content";
    bool m_Horizontal = false;
    bool m_Inertia = true;
    float m_CellSize = 0;
    float m_Spacing = 0;

    std::map<int, Ref<LoopCell>> m_Live;
    std::vector<Ref<LoopCell>> m_Spare;
    /// From the start of cell 0 to the start of the view.
    float m_Offset = 0;
    float m_Velocity = 0;
    bool m_Dragging = false;
    float m_DragStart = 0;
    float m_LastOffset = 0;
    Tween m_Motion;
};
