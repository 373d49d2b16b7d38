/*
 * Keeps a strip of items in a scroll view, making them just ahead of the view and removing them
 * behind it. Awake subscribes to the scroll view, whose reports run CheckWrapContent:
 * CheckItemsPlump adds and removes items at the two ends, then CheckCullContent hides those
 * outside the range and tells which enter or leave the view. An item's real index is not stored
 * but is topRealIndex plus its position in mChild, so the two must change together at the top end.
 * Places are compared as distances along the strip, in the content's space.
 */
#include "framework/lists/GridAndLoopAdapt.h"

#include "engine/scene/Properties.h"
#include "engine/ui/ScrollRect.h"
#include "framework/lists/ScrollRestrictor.h"

REGISTER_COMPONENT(GridAndLoopAdapt);

namespace {

using Edge = ScrollRestrictor::StartCorner;

struct Layout {
    Vec2 direction;
    Edge start;
    Edge end;
};
/// By StartCorner.
constexpr Layout kLayouts[] = {{{0, -1}, Edge::Top, Edge::Bottom},
                               {{1, 0}, Edge::Left, Edge::Right},
                               {{0, 1}, Edge::Bottom, Edge::Top},
                               {{-1, 0}, Edge::Right, Edge::Left}};

// The corner's value is the index into kLayouts, so the rows there must keep the order of the
// enum.
const Layout& LayoutOf(GridAndLoopAdapt::StartCorner corner) { return kLayouts[static_cast<int>(corner)]; }

bool FloatMoreOrEqual(float a, float b) { return a - b > -0.001f; }

}  // namespace

void GridAndLoopAdapt::SetItemSeed(const Ref<Node>& seed) {
    if (!seed) return;
    seed->SetName("seed");
    seed->SetActive(false);
    itemSeed = Prefab::Of(seed);
}

void GridAndLoopAdapt::SetWrapLimit(int min, int max) {
    minIndex = min;
    maxIndex = max;
}

// The items are refilled before they are placed, since onUpdateItem may change their sizes and
// ResetPosition lays them out by size.
void GridAndLoopAdapt::LocationToRealIndexOnTop(int realIndex) {
    topRealIndex = realIndex;
    RefreshChildData();
    ResetPosition();
}

void GridAndLoopAdapt::RefreshChildData() {
    for (int i = 0; i < childCount(); ++i) UpdateItem(i);
}

void GridAndLoopAdapt::Reposition() {
    // The first item stays put. Going upwards, each item is placed after one that is already in
    // its final place.
    for (int i = 1; i < childCount(); ++i) SetAppendToIndex(*mChild[i].node, i - 1);
}

void GridAndLoopAdapt::ResetPosition() {
    content->SetLocalPosition(startPos);
    if (mChild.empty()) return;
    Shift(*mChild.front().node, SpanOf(*content).head - SpanOf(*mChild.front().node).head);
    Reposition();
}

// Removing from the tail leaves topRealIndex alone, so the next CheckWrapContent starts with the
// same real index.
void GridAndLoopAdapt::ClearChild() {
    while (!mChild.empty()) RemoveTrail();
}

void GridAndLoopAdapt::CheckWrapContent() {
    if (mChild.empty()) InitChildItems();
    if (mChild.empty()) return;
    CheckItemsPlump();
    for (int i = 0; i < childCount(); ++i) CheckCullContent(i);
}

Rect GridAndLoopAdapt::GetLocalRectMinMax(const Node& node) const {
    // The strip is measured without the world's transform, which flattens everything while a dialog is scaled to
    // nothing.
    const auto inParent = [](const Node& child) { return Affine::From(child.LocalPosition(), 0, child.Scale()); };
    if (&node == content.Get()) return node.LocalRect();
    // Undoes the content's own place: with the content at y 100 and scale 1, the view port's y 0
    // becomes -100.
    if (&node == viewPort.Get()) return inParent(*content).Inverse()(node.LocalRect());
    if (node.Parent() == content) return inParent(node)(node.LocalRect());
    return ScrollRestrictor::GetLocalRectMinMax(node, content);
}

void GridAndLoopAdapt::SetContentToCurTop() { restrictor->SetAlignmentWithDirect(LayoutOf(startCorner).start); }

void GridAndLoopAdapt::SetContentToCurTrail() { restrictor->SetAlignmentWithDirect(LayoutOf(startCorner).end); }

// Judges by the first item that the last CheckCullContent found in view. With minIndex 0 and item
// 0's head at 0, a view that begins at 0 is at the top, and one that begins at 5 is not. An item
// before the range counts as the top too.
bool GridAndLoopAdapt::CheckScrollInTop() const {
    for (int i = 0; HasRange() && i < childCount(); ++i) {
        if (!mChild[i].childInViewPort) continue;
        if (GetRealIndexByIndex(i) != minIndex) return GetRealIndexByIndex(i) < minIndex;
        return FloatMoreOrEqual(SpanOf(*mChild[i].node).head, SpanOf(*viewPort).head);
    }
    return false;
}

bool GridAndLoopAdapt::CheckScrollInTrail() const {
    for (int i = childCount() - 1; HasRange() && i >= 0; --i) {
        if (!mChild[i].childInViewPort) continue;
        if (GetRealIndexByIndex(i) != maxIndex - 1) return GetRealIndexByIndex(i) >= maxIndex;
        return FloatMoreOrEqual(SpanOf(*viewPort).tail, SpanOf(*mChild[i].node).tail);
    }
    return false;
}

void GridAndLoopAdapt::Load(Properties& properties) {
    properties.Read("startCorner", startCorner, {"Top", "Left", "Bottom", "Right"});
    properties.Read("isLoopMode", isLoopMode);
    properties.Read("minIndex", minIndex);
    properties.Read("maxIndex", maxIndex);
    properties.Read("spacing", spacing);
    properties.Read("cullOffset", cullOffset);
    properties.Read("minSize", minSize);
    if (std::string path; properties.Read("itemSeed", path)) itemSeed = Prefab::Load(path);
}

void GridAndLoopAdapt::Awake() {
    const Ref<ScrollRect> mScroll = m_Node->GetInParent<ScrollRect>();
    mScroll->OnValueChanged({this, &GridAndLoopAdapt::WrapContent});
    viewPort = mScroll->Viewport();
    content = mScroll->Content();
    startPos = content->LocalPosition();
    restrictor = mScroll->GetNode()->GetOrAdd<ScrollRestrictor>();
    // CheckItemSizeAvalible gives this size to items that have none. At 0, with no spacing, such
    // items would never fill the view and CheckItemsPlump would add them without end.
    minSize = std::max(minSize, 1);
    content->SetSizeDelta({});
    if (!itemSeed && content->ChildCount() > 0) SetItemSeed(content->Child(0));
    CheckWrapContent();
}

Vec2 GridAndLoopAdapt::StripDirection() const { return LayoutOf(startCorner).direction; }

// Projects the rectangle on the strip's direction. For Top, which runs downwards, a rectangle from
// y -30 to y -10 has its head at 10 and its tail at 30.
GridAndLoopAdapt::Span GridAndLoopAdapt::SpanOf(const Node& node) const {
    const Rect rect = GetLocalRectMinMax(node);
    const Vec2 min = rect.min * StripDirection();
    const Vec2 max = rect.max * StripDirection();
    return {std::min(min.x + min.y, max.x + max.y), std::max(min.x + min.y, max.x + max.y)};
}

void GridAndLoopAdapt::Shift(Node& node, float distance) const {
    node.SetLocalPosition(node.LocalPosition() + StripDirection() * distance);
}

// Makes a single item, with the real index topRealIndex, for CheckItemsPlump to build on at both
// ends.
void GridAndLoopAdapt::InitChildItems() {
    if (!itemSeed && !customNewChildItem) return;
    AddTrail();
    ResetPosition();
}

Ref<Node> GridAndLoopAdapt::NewItem(int realIndex) const {
    Ref<Node> item;
    customNewChildItem(realIndex, item);
    // Reached with an empty item when the callback made none, so the callback may leave some
    // indices to the template.
    if (!item) item = itemSeed.Instantiate(content);
    item->SetParent(content);
    item->SetScale(1);
    item->SetActive(false);
    return item;
}

void GridAndLoopAdapt::UpdateItem(int position) {
    const Ref<Node> item = mChild[position].node;
    onUpdateItem(item, GetRealIndexByIndex(position));
    CheckItemSizeAvalible(*item);
}

// Runs after onUpdateItem, so that a size set there counts. With minSize 10, a size of 0 by 40
// becomes 10 by 40.
void GridAndLoopAdapt::CheckItemSizeAvalible(Node& item) const {
    Vec2 size = item.Size();
    for (const int axis : {0, 1}) {
        if (size[axis] <= 0) size[axis] = static_cast<float>(minSize);
    }
    item.SetSize(size);
}

void GridAndLoopAdapt::AddTrail() {
    const Ref<Node> item = NewItem(GetRealIndexByIndex(childCount()));
    item->SetAsLastSibling();
    mChild.push_back({item});
    // UpdateItem looks the item up by position, so it must be in mChild by now. Placing comes last
    // because it needs the final size.
    UpdateItem(childCount() - 1);
    if (childCount() > 1) SetAppendToIndex(*item, childCount() - 2);
}

// Lowering topRealIndex offsets the shift in positions: items 5 and 6 under a top of 5 become 4, 5
// and 6 under a top of 4, and the old ones keep their real indices.
void GridAndLoopAdapt::AddTop() {
    const Ref<Node> item = NewItem(--topRealIndex);
    item->SetAsFirstSibling();
    mChild.push_front({item});
    UpdateItem(0);
    if (childCount() > 1) SetInsertToIndex(*item, 1);
}

void GridAndLoopAdapt::SetAppendToIndex(Node& item, int position) const {
    // With the neighbour's tail at 60, a spacing of 5 and the item's head at 0, the item moves on
    // by 65.
    Shift(item, SpanOf(*mChild[position].node).tail + spacing - SpanOf(item).head);
}

void GridAndLoopAdapt::SetInsertToIndex(Node& item, int position) const {
    Shift(item, SpanOf(*mChild[position].node).head - spacing - SpanOf(item).tail);
}

void GridAndLoopAdapt::DestroyItem(int position) {
    const Ref<Node> item = mChild[position].node;
    mChild.erase(mChild.begin() + position);
    // The index still fits the removed item, because topRealIndex has not changed yet. With a
    // callback set, the item is neither hidden nor destroyed here.
    if (onDestroyChildItem) return onDestroyChildItem(item, GetRealIndexByIndex(position));
    item->SetActive(false);
    item->Destroy();
}

// Adding comes first, so the strip covers the view before anything is removed. The adding loops
// ignore the range: items beyond it are made too, and CheckCullContent keeps them hidden.
void GridAndLoopAdapt::CheckItemsPlump() {
    if (!isLoopMode && minIndex == maxIndex) return;
    // The margin for destroying is the wider one, so that an item is not made and destroyed by turns.
    const float addMargin = cullOffset + 0.1f;
    // With cullOffset 10 and spacing 5, items are added while the tail is less than 10.1 past the
    // view. A new item's head is then less than 15.1 past it, short of the 15.2 at which it would
    // be removed.
    const float keepMargin = cullOffset + spacing + 0.2f;
    const Span view = SpanOf(*viewPort);
    const auto first = [this] { return SpanOf(*mChild.front().node); };
    const auto last = [this] { return SpanOf(*mChild.back().node); };

    while (last().tail < view.tail + addMargin) AddTrail();
    while (first().head > view.head - addMargin) AddTop();
    // An item of the range is always kept, for the restrictor to scroll back to.
    while (last().head > view.tail + keepMargin && (isLoopMode || GetRealIndexByIndex(childCount() - 1) > minIndex)) {
        RemoveTrail();
    }
    while (first().tail < view.head - keepMargin && (isLoopMode || topRealIndex < maxIndex - 1)) {
        // RemoveTop must come before the increment, as DestroyItem reports the real index from the
        // old topRealIndex.
        RemoveTop();
        ++topRealIndex;
    }
}

void GridAndLoopAdapt::CheckCullContent(int position) {
    const int real = GetRealIndexByIndex(position);
    Item& item = mChild[position];
    item.node->SetActive(isLoopMode || (real >= minIndex && real < maxIndex));

    const Span span = SpanOf(*item.node);
    const Span view = SpanOf(*viewPort);
    const bool inView = span.tail >= view.head && span.head <= view.tail;
    // The new state is stored at once and the callbacks run only when it differs, so an item that
    // stays in view is reported once.
    if (std::exchange(item.childInViewPort, inView) == inView) return;
    (inView ? onChildEnterViewPort : onChildExitViewPort)(item.node, real);
}
