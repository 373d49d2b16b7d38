/*
 * Shows a long row of records with just enough cells to fill the window. A scroll or a jump ends
 * in OnScrolled, where ReuseCells carries cells from one end to the other and FillCells makes
 * those still lacking. Cells is kept in order from head to tail with consecutive dataIndex values,
 * and new places and indices are worked out from its two ends. Positions are distances from the
 * content's head, which Head and Place translate for the four layouts. While a removal is
 * animated, scrolling leaves the cells alone.
 */
#include "framework/lists/RecycledList.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/ui/ScrollRect.h"
#include "framework/loop/LogicScheduler.h"

namespace {

/// The seconds that a row takes to slide one place.
constexpr float untilAnimSpeed = 0.15f;
// 0.225 seconds, longer than the slide of 0.15, so the rows have arrived when the callback runs.
constexpr float kRemovalSeconds = untilAnimSpeed * 1.5f;

}  // namespace

void RecycledCell::Slide(Vec2 shift, float seconds) const {
    Tween::Move(GetNode(), m_Node->AnchoredPosition() + shift, seconds);
}

void RecycledList::ReductionContentRectTransform() {
    scrollRect->StopMovement();
    Vec2 position = contentRectTransform->AnchoredPosition();
    position[Axis()] = 0;
    contentRectTransform->SetAnchoredPosition(position);
}

void RecycledList::UpdateScrolledPos(Vec2 pos) {
    scrollRect->StopMovement();
    contentRectTransform->SetAnchoredPosition(pos);
    OnScrolled();
}

// A call during a running animation is dropped, and its callback with it. A record without a row
// only logs an error, and the callback still follows after the delay.
void RecycledList::MoveCellWithAnim(int dataIndex, Callback<> callback) {
    if (isAnimPlaying) return;
    scrollRect->SetEnabled(false);
    isAnimPlaying = true;
    UpdateCells();

    const auto chosen =
        std::find_if(Cells.begin(), Cells.end(), [&](auto& row) { return row->dataIndex == dataIndex; });
    if (chosen == Cells.end()) {
        Log::Error("Error ---- MoveCellIndexToLast (ChooseCell); NULL");
    } else {
        SlideOver(*chosen);
    }
    const auto finish = [this, callback] {
        scrollRect->SetEnabled(true);
        // Cleared before the callback, which may well replace the records: SetCellDataNotCreate
        // ignores calls while this is set.
        isAnimPlaying = false;
        callback();
    };
    Scheduler().Schedule({this, finish}, kRemovalSeconds);
}

// The row is appended before its old slot is erased, so that a lone row still finds itself as the
// last one and takes the next index; an empty list would start again at 0. The slot is kept as a
// number because push_back invalidates a deque's iterators.
void RecycledList::MoveCellIndexToLast(Ref<RecycledCell> cell) {
    const auto slot = std::find(Cells.begin(), Cells.end(), cell) - Cells.begin();
    if (slot == std::ssize(Cells)) return;
    Append(cell);
    Cells.erase(Cells.begin() + slot);
}

void RecycledList::Load(Properties& properties) {
    properties.Read("scrollDirection", scrollDirection, {"Vertical", "Horizontal"});
    properties.Read("scrollReverse", scrollReverse);
    properties.Read("defaultCellSize", defaultCellSize);
    properties.Read("spacing", spacing);
    properties.Read("contentPadding", contentPadding);
    properties.Read("activePadding", activePadding);
    properties.Read("reuseType", _reuseType, {"SetActive", "MoveingOut"});
    if (std::string path; properties.Read("cellObject", path)) cellObject = Prefab::Load(path);
}

void RecycledList::Awake() {
    scrollRect = Find<ScrollRect>("");
    contentRectTransform = scrollRect->Content();

    // The content hangs from the head's edge and spans the window across the axis.
    Rect anchors{{0, 0}, {1, 1}};
    // A list that grows down or left is anchored at 1, the top or right edge; one that grows up or
    // right at 0.
    anchors.min[Axis()] = anchors.max[Axis()] = GrowsUpOrRight() ? 0 : 1;
    contentRectTransform->SetAnchors(anchors.min, anchors.max);
    contentRectTransform->SetPivot({0, 1});
    contentRectTransform->SetOffsets({}, {});
    scrollRect->OnValueChanged({this, &RecycledList::ScrollChangeValue});
}

// The content is resized first, since the scrolled distance is read from its edges. Without a
// reset, the rows in place are refilled and new ones are added only at the tail.
void RecycledList::ReloadData(bool isReset) {
    ResizeContent();
    if (!isReset) {
        UpdateCells();
        FillCells();
        return;
    }
    for (const Ref<RecycledCell>& cell : std::exchange(Cells, {})) {
        cell->SetActive(false);
        cell->GetNode()->Destroy();
    }
    Vec2 position = contentRectTransform->AnchoredPosition();
    // Moves the head back to the window's edge by the distance scrolled. Setting 0 would not do
    // for a list that grows upwards: its pivot is at the top, so with a length of 1000 its head is
    // at the edge when the position is 1000.
    position[Axis()] += ScrolledDistance() * (GrowsUpOrRight() ? 1.0f : -1.0f);
    UpdateScrolledPos(position);
}

void RecycledList::Update() {
    if (m_MissedScroll) OnScrolled();
}

float RecycledList::HeadPadding() const {
    if (IsVertical()) return scrollReverse ? contentPadding.bottom : contentPadding.top;
    return scrollReverse ? contentPadding.right : contentPadding.left;
}

// Turns an edge into a distance from the content's head: in a plain vertical list, a top of -220
// gives 220.
float RecycledList::Head(const RecycledCell& cell) const {
    if (IsVertical()) return scrollReverse ? cell.Bottom() : -cell.Top();
    return scrollReverse ? -cell.Right() : cell.Left();
}

float RecycledList::ScrolledDistance() const {
    return GrowsUpOrRight() ? -contentRectTransform->OffsetMin()[Axis()] : contentRectTransform->OffsetMax()[Axis()];
}

void RecycledList::OnScrolled() {
    // A list that is scaled to nothing, as when its dialog starts to pop in, catches up once it has a size.
    m_MissedScroll = m_Node->LocalToWorld().Determinant() <= 0;
    if (m_MissedScroll || isAnimPlaying) return;
    ReuseCells();
    FillCells();
}

void RecycledList::ResizeContent() {
    const Vec2 padding{contentPadding.left + contentPadding.right, contentPadding.top + contentPadding.bottom};
    float length = padding[Axis()];
    // Three records of 200 with a spacing of 20 and no padding give 640. The content is never
    // shorter than the window.
    for (int i = 0; i < RecordCount(); ++i) length += GetCellSize(i) + (i > 0 ? spacing : 0);
    Vec2 size = contentRectTransform->SizeDelta();
    size[Axis()] = std::max(length, m_Node->Size()[Axis()]);
    contentRectTransform->SetSizeDelta(size);
}

void RecycledList::UpdateCells() {
    for (size_t i = 0; i < Cells.size(); ++i) {
        // The first row keeps its head and index, and the others close up behind it. The head is
        // read before UpdateCell, which may change the row's length and so move its edges.
        const float head = i == 0 ? Head(*Cells[0]) : Tail(*Cells[i - 1]) + spacing;
        UpdateCell(*Cells[i], i == 0 ? Cells[0]->dataIndex : Cells[i - 1]->dataIndex + 1);
        Place(*Cells[i], head);
    }
}

// The rows follow where the content is, not which way it went, so that a jump to any position fills the window.
void RecycledList::ReuseCells() {
    if (Cells.empty()) return;
    // With a window of 600, rows of 200 and a spacing of 20, three rows end at 640. Scrolled to
    // 100, the next head, 660, is inside 700 and the first row is still in view, so a fourth is
    // made. Scrolled to 300, the next head, 880, is inside 900 and the first row, ending at 200,
    // is out, so it moves. A long jump passes through the records between, filling a row for each.
    while (Cells.back()->dataIndex < RecordCount() - 1 && CellsTailEdge() + spacing <= ActiveTailEdge()) {
        const bool isFirstOut = Cells.size() > 1 && Tail(*Cells.front()) <= ActiveHeadEdge();
        isFirstOut ? MoveCellFirstToLast() : Append(CreateCell());
    }
    while (Cells.front()->dataIndex > 0 && CellsHeadEdge() - spacing >= ActiveHeadEdge()) {
        // Another row must remain, because Prepend takes its place and index from the front row.
        const bool isLastOut = Cells.size() > 1 && Head(*Cells.back()) >= ActiveTailEdge();
        isLastOut ? MoveCellLastToFirst() : Prepend(CreateCell());
    }
}

void RecycledList::FillCells() {
    if (!cellObject) {
        Log::Warning("----------- 循环列表需要生成的item 为null  无法填充 -------------");
        return;
    }
    // One row is made even without records, so that Cells.back() exists. Once started, the loop
    // below fills the window and may go past the last record.
    if (Cells.empty()) Append(CreateCell());
    if (Cells.back()->dataIndex >= RecordCount() - 1) return;
    while (CellsTailEdge() + spacing <= ActiveTailEdge()) Append(CreateCell());
}

Ref<RecycledCell> RecycledList::CreateCell() {
    const Ref<RecycledCell> cell = cellObject.Instantiate<RecycledCell>(contentRectTransform);
    // Sharing the content's anchors makes a row's offsets count from the same edge as the
    // content's head.
    cell->SetAnchors(contentRectTransform->AnchorMin(), contentRectTransform->AnchorMax());
    cell->GetNode()->SetSizeDelta({defaultCellSize, defaultCellSize});
    return cell;
}

void RecycledList::MoveCellFirstToLast() {
    // OnReuse comes first, while the row still has its old dataIndex.
    Cells.front()->OnReuse();
    MoveCellIndexToLast(Cells.front());
}

void RecycledList::MoveCellLastToFirst() {
    const Ref<RecycledCell> cell = Cells.back();
    cell->OnReuse();
    Cells.pop_back();
    Prepend(cell);
}

void RecycledList::SlideOver(Ref<RecycledCell> removed) {
    // Both values are taken before the row moves, as it then gets another index and perhaps
    // another length. The rows slide towards the head, by 220 for a row of 200 and a spacing of
    // 20.
    const int index = removed->dataIndex;
    const float distance = (Length(*removed) + spacing) * (GrowsUpOrRight() ? -1.0f : 1.0f);
    MoveCellIndexToLast(removed);
    for (const Ref<RecycledCell>& row : Cells) {
        if (row->dataIndex < index) continue;
        // The indices now fit the records as they will be once the chosen one is removed,
        // including that of the row just moved to the tail.
        --row->dataIndex;
        row->Slide(IsVertical() ? Vec2{0, distance} : Vec2{distance, 0}, untilAnimSpeed);
    }
}

void RecycledList::Append(const Ref<RecycledCell>& cell) {
    const float head = Cells.empty() ? HeadPadding() : CellsTailEdge() + spacing;
    const int index = Cells.empty() ? 0 : Cells.back()->dataIndex + 1;
    Cells.push_back(cell);
    UpdateCell(*cell, index);
    Place(*cell, head);
}

// Here the tail is what is fixed, so the head is known only once UpdateCell has set the length: a
// front row at 660 gives a tail of 640 and, for 200, a head of 440.
void RecycledList::Prepend(const Ref<RecycledCell>& cell) {
    const float tail = CellsHeadEdge() - spacing;
    const int index = Cells.front()->dataIndex - 1;
    Cells.push_front(cell);
    UpdateCell(*cell, index);
    Place(*cell, tail - Length(*cell));
}

// An index beyond the records leaves the row's content and length as they were; only
// ReuseType::SetActive hides it.
void RecycledList::UpdateCell(RecycledCell& cell, int index) {
    cell.dataIndex = index;
    const bool hasRecord = index >= 0 && index < RecordCount();
    if (hasRecord) {
        IsVertical() ? cell.SetHeight(GetCellSize(index)) : cell.SetWidth(GetCellSize(index));
        ShowRecord(cell);
    }
    if (_reuseType == ReuseType::SetActive) cell.SetActive(hasRecord);
}

// The edge along the axis must be set first, because setting it puts the other axis to 0; the
// margins across then keep the edges already set.
void RecycledList::Place(const RecycledCell& cell, float head) const {
    if (IsVertical()) {
        scrollReverse ? cell.SetBottom(head) : cell.SetTop(-head);
        cell.SetOffsetHorizontal(contentPadding.left, contentPadding.right);
    } else {
        scrollReverse ? cell.SetRight(-head) : cell.SetLeft(head);
        cell.SetOffsetVertical(contentPadding.top, contentPadding.bottom);
    }
}
