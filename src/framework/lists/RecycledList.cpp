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
constexpr float kRemovalSeconds = untilAnimSpeed * 1.5f;

}  // namespace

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
        const Ref<RecycledCell> removed = *chosen;
        const auto slot = chosen - Cells.begin();
        Vec2 shift;
        shift[Axis()] = (Length(*removed) + spacing) * (GrowsUpOrRight() ? -1.0f : 1.0f);
        Append(removed);
        Cells.erase(Cells.begin() + slot);
        for (auto row = Cells.begin() + slot; row != Cells.end(); ++row) {
            Tween::Move((*row)->GetNode(), (*row)->GetNode()->AnchoredPosition() + shift, untilAnimSpeed);
            --(*row)->dataIndex;
        }
    }
    Scheduler().Schedule({this,
                          [this, callback] {
                              scrollRect->SetEnabled(true);
                              isAnimPlaying = false;
                              callback();
                          }},
                         kRemovalSeconds);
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
    anchors.min[Axis()] = anchors.max[Axis()] = GrowsUpOrRight() ? 0 : 1;
    contentRectTransform->SetAnchors(anchors.min, anchors.max);
    contentRectTransform->SetPivot({0, 1});
    contentRectTransform->SetOffsets({}, {});
    scrollRect->OnValueChanged({this, [this](Vec2) { OnScrolled(); }});
}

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
    position[Axis()] += ScrolledDistance() * (GrowsUpOrRight() ? 1.0f : -1.0f);
    UpdateScrolledPos(position);
}

void RecycledList::Update() {
    if (m_MissedScroll) OnScrolled();
}

float RecycledList::HeadPadding() const {
    if (scrollDirection == Direction::Vertical) return scrollReverse ? contentPadding.bottom : contentPadding.top;
    return scrollReverse ? contentPadding.right : contentPadding.left;
}

float RecycledList::Head(const RecycledCell& cell) const {
    return GrowsUpOrRight() ? cell.GetNode()->OffsetMin()[Axis()] : -cell.GetNode()->OffsetMax()[Axis()];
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
    for (int i = 0; i < RecordCount(); ++i) length += GetCellSize(i) + (i > 0 ? spacing : 0);
    Vec2 size = contentRectTransform->SizeDelta();
    size[Axis()] = std::max(length, m_Node->Size()[Axis()]);
    contentRectTransform->SetSizeDelta(size);
}

void RecycledList::UpdateCells() {
    for (size_t i = 0; i < Cells.size(); ++i) {
        const float head = i == 0 ? Head(*Cells[0]) : Tail(*Cells[i - 1]) + spacing;
        UpdateCell(*Cells[i], i == 0 ? Cells[0]->dataIndex : Cells[i - 1]->dataIndex + 1);
        Place(*Cells[i], head);
    }
}

// The rows follow where the content is, not which way it went, so that a jump to any position fills the window.
void RecycledList::ReuseCells() {
    if (Cells.empty()) return;
    while (Cells.back()->dataIndex < RecordCount() - 1 && Tail(*Cells.back()) + spacing <= ActiveTailEdge()) {
        const bool isFirstOut = Cells.size() > 1 && Tail(*Cells.front()) <= ActiveHeadEdge();
        Append(isFirstOut ? TakeFirst() : CreateCell());
    }
    while (Cells.front()->dataIndex > 0 && Head(*Cells.front()) - spacing >= ActiveHeadEdge()) {
        const bool isLastOut = Cells.size() > 1 && Head(*Cells.back()) >= ActiveTailEdge();
        Prepend(isLastOut ? TakeLast() : CreateCell());
    }
}

void RecycledList::FillCells() {
    if (!cellObject) {
        Log::Warning("----------- 循环列表需要生成的item 为null  无法填充 -------------");
        return;
    }
    if (Cells.empty()) Append(CreateCell());
    if (Cells.back()->dataIndex >= RecordCount() - 1) return;
    while (Tail(*Cells.back()) + spacing <= ActiveTailEdge()) Append(CreateCell());
}

Ref<RecycledCell> RecycledList::CreateCell() {
    const Ref<RecycledCell> cell = cellObject.Instantiate<RecycledCell>(contentRectTransform);
    const Ref<Node> node = cell->GetNode();
    node->SetAnchors(contentRectTransform->AnchorMin(), contentRectTransform->AnchorMax());
    node->SetSizeDelta({defaultCellSize, defaultCellSize});
    return cell;
}

Ref<RecycledCell> RecycledList::TakeFirst() {
    const Ref<RecycledCell> cell = Cells.front();
    cell->OnReuse();
    Cells.pop_front();
    return cell;
}

Ref<RecycledCell> RecycledList::TakeLast() {
    const Ref<RecycledCell> cell = Cells.back();
    cell->OnReuse();
    Cells.pop_back();
    return cell;
}

void RecycledList::Append(const Ref<RecycledCell>& cell) {
    const float head = Cells.empty() ? HeadPadding() : Tail(*Cells.back()) + spacing;
    const int index = Cells.empty() ? 0 : Cells.back()->dataIndex + 1;
    Cells.push_back(cell);
    UpdateCell(*cell, index);
    Place(*cell, head);
}

void RecycledList::Prepend(const Ref<RecycledCell>& cell) {
    const float tail = Head(*Cells.front()) - spacing;
    const int index = Cells.front()->dataIndex - 1;
    Cells.push_front(cell);
    UpdateCell(*cell, index);
    Place(*cell, tail - Length(*cell));
}

void RecycledList::UpdateCell(RecycledCell& cell, int index) {
    cell.dataIndex = index;
    const bool hasRecord = index >= 0 && index < RecordCount();
    if (hasRecord) {
        Vec2 size = cell.GetNode()->SizeDelta();
        size[Axis()] = GetCellSize(index);
        cell.GetNode()->SetSizeDelta(size);
        ShowRecord(cell);
    }
    if (_reuseType == ReuseType::SetActive) cell.SetActive(hasRecord);
}

void RecycledList::Place(RecycledCell& cell, float head) const {
    const float length = Length(cell);
    Rect offsets{{contentPadding.left, contentPadding.bottom}, {-contentPadding.right, -contentPadding.top}};
    offsets.min[Axis()] = GrowsUpOrRight() ? head : -head - length;
    offsets.max[Axis()] = offsets.min[Axis()] + length;
    cell.GetNode()->SetOffsets(offsets.min, offsets.max);
}
