#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class ScrollRestrictor;

/// At or under a ScrollRect: fills its content with a strip of items, making and destroying them so that only those in
/// and near the view exist. Each has a real index in a sequence that is endless, or hidden outside a range.
/// Attributes: the public settings. Without itemSeed, a prefab's path, the content's first child is the template.
class GridAndLoopAdapt : public Component {
public:
    /// The edge at which the strip starts.
    enum class StartCorner { Top, Left, Bottom, Right };
    /// Takes a real index, and sets the item that it makes.
    using CustomNewChildItem = Callback<int, Ref<Node>&>;
    /// These take an item and its real index.
    using OnDestroyChildItem = Callback<Ref<Node>, int>;
    using OnUpdateItem = Callback<Ref<Node>, int>;
    using OnChildEnterViewPort = Callback<Ref<Node>, int>;
    using OnChildExitViewPort = Callback<Ref<Node>, int>;

    int childCount() const { return static_cast<int>(mChild.size()); }
    int GetRealIndexByIndex(int position) const { return topRealIndex + position; }

    /// Hides a node and makes it the template.
    void SetItemSeed(const Ref<Node>& seed);
    /// From `min` up to but not including `max`.
    void SetWrapLimit(int min, int max);
    void ResetTopRealIndex(int realIndex) { topRealIndex = realIndex; }
    /// Lays the strip out afresh with that item first.
    void LocationToRealIndexOnTop(int realIndex);
    void RefreshChildData();
    /// Places each item after the one before; ResetPosition first returns the content and the strip to their start.
    void Reposition();
    void ResetPosition();
    void ClearChild();
    /// Adds, destroys and hides items to suit the view, as every scroll does.
    void CheckWrapContent();
    /// The listener of the scroll view.
    void WrapContent(Vec2 /*position*/) { CheckWrapContent(); }
    /// A node's rectangle in the content's space.
    Rect GetLocalRectMinMax(const Node& node) const;

    void SetContentToCurTop();
    void SetContentToCurTrail();
    /// Whether the view shows the start, or the end, of the range.
    bool CheckScrollInTop() const;
    bool CheckScrollInTrail() const;

    void Load(Properties& properties) override;
    void Awake() override;

    /// Makes the item of a real index, in place of a copy of the template.
    CustomNewChildItem customNewChildItem;
    /// Takes over an item that leaves, which is destroyed otherwise.
    OnDestroyChildItem onDestroyChildItem;
    OnUpdateItem onUpdateItem;
    OnChildEnterViewPort onChildEnterViewPort;
    OnChildExitViewPort onChildExitViewPort;

    StartCorner startCorner = StartCorner::Top;
    bool isLoopMode = false;
    int minIndex = 0;
    int maxIndex = 0;
    float spacing = 0;
    /// The margin around the view within which items are kept.
    float cullOffset = 10;
    /// The width or height of an item that has none.
    int minSize = 10;

private:
    struct Item {
        Ref<Node> node;
        bool childInViewPort = false;
    };
    /// Where a rectangle begins and ends along the strip.
    struct Span {
        float head = 0;
        float tail = 0;
    };

    Vec2 StripDirection() const;
    Span SpanOf(const Node& node) const;
    void Shift(Node& node, float distance) const;
    bool HasRange() const { return !isLoopMode && maxIndex > minIndex; }

    void InitChildItems();
    Ref<Node> NewItem(int realIndex) const;
    void UpdateItem(int position);
    void CheckItemSizeAvalible(Node& item) const;
    void AddTrail();
    void AddTop();
    /// Place an item after, or before, the one at a position.
    void SetAppendToIndex(Node& item, int position) const;
    void SetInsertToIndex(Node& item, int position) const;
    void DestroyItem(int position);
    void RemoveTrail() { DestroyItem(childCount() - 1); }
    /// Leaves topRealIndex to the caller.
    void RemoveTop() { DestroyItem(0); }
    void CheckItemsPlump();
    void CheckCullContent(int position);

    Ref<Node> viewPort;
    Ref<Node> content;
    Ref<ScrollRestrictor> restrictor;
    Prefab itemSeed;
    std::deque<Item> mChild;
    int topRealIndex = 0;
    Vec2 startPos;
};
