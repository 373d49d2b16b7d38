#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class ScrollRect;

/// What every row of a recycled list has, whatever it shows. Derive from BaseCell<T>.
class RecycledCell : public Component {
public:
    /// Called just before the row moves from one end of the list to the other.
    virtual void OnReuse() {}

    // The edges, from the row's anchors. Setting one moves the row there, and to 0 on the other axis.
    float Left() const { return m_Node->OffsetMin().x; }
    float Right() const { return m_Node->OffsetMax().x; }
    float Top() const { return m_Node->OffsetMax().y; }
    float Bottom() const { return m_Node->OffsetMin().y; }
    void SetLeft(float x) const { m_Node->SetAnchoredPosition({x - FromPivot().min.x, 0}); }
    void SetRight(float x) const { m_Node->SetAnchoredPosition({x - FromPivot().max.x, 0}); }
    void SetTop(float y) const { m_Node->SetAnchoredPosition({0, y - FromPivot().max.y}); }
    void SetBottom(float y) const { m_Node->SetAnchoredPosition({0, y - FromPivot().min.y}); }
    /// Slide the row until its top is at `y`, or by `shift`.
    void SetTopWithAnim(float y, float seconds) const { Slide({0, y - Top()}, seconds); }
    void CellSelfAnim(float y, float seconds) const { SetTopWithAnim(y, seconds); }
    void Slide(Vec2 shift, float seconds) const;

    float Width() const { return m_Node->SizeDelta().x; }
    float Height() const { return m_Node->SizeDelta().y; }
    void SetWidth(float width) const { m_Node->SetSizeDelta({width, Height()}); }
    void SetHeight(float height) const { m_Node->SetSizeDelta({Width(), height}); }

    void SetAnchors(Vec2 min, Vec2 max) const { m_Node->SetAnchors(min, max); }
    /// The margins between the row and its anchors on one axis.
    void SetOffsetVertical(float top, float bottom) const { m_Node->SetOffsets({Left(), bottom}, {Right(), -top}); }
    void SetOffsetHorizontal(float left, float right) const { m_Node->SetOffsets({left, Bottom()}, {-right, Top()}); }

    /// The record that the row shows. It may lie beyond the records.
    int dataIndex = -1;

private:
    Rect FromPivot() const { return m_Node->LocalRect(); }
};

/// What every recycled list does, whatever it shows: only the rows in and near the window exist, and one that scrolls
/// out at one end comes back at the other. It stands beside a ScrollRect. Derive from BaseController<T>.
///
/// Attributes: cellObject (the row's prefab), defaultCellSize, spacing, contentPadding, activePadding,
/// scrollDirection ("Vertical", "Horizontal"), scrollReverse, reuseType ("SetActive", "MoveingOut").
class RecycledList : public Component {
public:
    enum class Direction { Vertical, Horizontal };
    /// Whether rows beyond the records are hidden, or left as they are.
    enum class ReuseType { SetActive, MoveingOut };

    /// Stops the scrolling and returns the content to 0 along the list's axis.
    virtual void ReductionContentRectTransform();
    /// Stops the scrolling and puts the content at an anchored position.
    void UpdateScrolledPos(Vec2 pos);
    void UpdateScrollPosTop(Vec2 pos) { UpdateScrolledPos(pos); }
    void UpdateScrollPosBotton(Vec2 pos) { UpdateScrolledPos(pos); }
    /// Brings the rows to wherever the content is, without waiting for the scroll view's report.
    void UpdateScrolledPosToTOP() { OnScrolled(); }
    /// The listener of the scroll view. The rows go by where the content is, whatever position is reported.
    void ScrollChangeValue(Vec2 /*position*/) { OnScrolled(); }

    /// Slides the rows after a record over its row, and then calls back: the time to remove that record.
    virtual void MoveCellWithAnim(int dataIndex, Callback<> callback);
    /// Puts a row after the last one, with the record that follows it.
    void MoveCellIndexToLast(Ref<RecycledCell> cell);
    bool IsAnimPlaying() const { return isAnimPlaying; }

    /// The length of a record's row along the axis.
    virtual float GetCellSize(int /*index*/) const { return defaultCellSize; }
    /// The rows, from head to tail.
    const std::deque<Ref<RecycledCell>>& CurrentCells() const { return Cells; }

    void Load(Properties& properties) override;
    void Awake() override;

    Direction scrollDirection = Direction::Vertical;
    /// Puts the first record at the bottom or the right.
    bool scrollReverse = false;
    Prefab cellObject;
    float defaultCellSize = 200;
    float spacing = 20;
    Insets contentPadding;
    /// How far beyond the window, at both ends, rows are kept.
    float activePadding = 0;
    ReuseType _reuseType = ReuseType::SetActive;

protected:
    /// With `isReset` the rows are made anew from the head; without, they and the scroll position stay.
    void ReloadData(bool isReset);
    void Update() override;

    Ref<ScrollRect> scrollRect;
    Ref<Node> contentRectTransform;

private:
    virtual int RecordCount() const = 0;
    /// Fills a row from the record of its dataIndex.
    virtual void ShowRecord(RecycledCell& cell) = 0;

    bool IsVertical() const { return scrollDirection == Direction::Vertical; }
    int Axis() const { return IsVertical() ? 1 : 0; }
    // Distances run from the content's head towards its tail, in all four layouts.
    bool GrowsUpOrRight() const { return IsVertical() == scrollReverse; }
    float HeadPadding() const;
    float Head(const RecycledCell& cell) const;
    float Length(const RecycledCell& cell) const { return IsVertical() ? cell.Height() : cell.Width(); }
    float Tail(const RecycledCell& cell) const { return Head(cell) + Length(cell); }
    float CellsHeadEdge() const { return Head(*Cells.front()); }
    float CellsTailEdge() const { return Tail(*Cells.back()); }
    float ScrolledDistance() const;
    float ActiveHeadEdge() const { return ScrolledDistance() - activePadding; }
    float ActiveTailEdge() const { return ScrolledDistance() + m_Node->Size()[Axis()] + activePadding; }

    void OnScrolled();
    void ResizeContent();
    void UpdateCells();
    void ReuseCells();
    void FillCells();
    Ref<RecycledCell> CreateCell();
    void MoveCellFirstToLast();
    void MoveCellLastToFirst();
    void SlideOver(Ref<RecycledCell> removed);
    void Append(const Ref<RecycledCell>& cell);
    void Prepend(const Ref<RecycledCell>& cell);
    void UpdateCell(RecycledCell& cell, int index);
    void Place(const RecycledCell& cell, float head) const;

    std::deque<Ref<RecycledCell>> Cells;
    bool isAnimPlaying = false;
    bool m_MissedScroll = false;
};
