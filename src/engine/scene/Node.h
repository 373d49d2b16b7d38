#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Component;
struct NodeTemplate;

/// An object of the scene: a named rectangle in a tree that owns its children and its components.
///
/// The rectangle hangs from two anchors, which are fractions of the parent's rectangle from its bottom left. Its size
/// is the distance between the anchors plus SizeDelta, and its pivot lies at AnchoredPosition from the anchors. The
/// pivot is the origin of the node's local space, about which it scales and turns.
class Node final : public Object {
public:
    ~Node() override;

    /// An empty node under `parent`, or at the top of the scene. Trees come from prefabs: see Instantiate.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
    /// The first node of the scene, depth first, whose path ends with `path`; empty when there is none.
    static Ref<Node> FindInScene(std::string_view path);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    /// Whole names only; the "(Clone)" of a name may be left out.
    bool PathEndsWith(std::string_view path) const;

    /// Removes the node with everything under it at the end of the frame. Until then it stays usable.
    void Destroy();
    void DestroyChildren();
    /// Moves the node to the top of the scene and lets it survive scene changes.
    void KeepAcrossScenes();

    // Tree. Later siblings are drawn over earlier ones.
    Ref<Node> Parent() const;
    /// Keeps the anchored position unless told to keep the place in the world. An empty parent is the scene's top.
    void SetParent(const Ref<Node>& parent, bool keepWorldPosition = false);
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Ref<Node> Child(int index) const;
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;

    /// The descendant at a path such as "Window/Title", active or not, or its component T. ".." is the parent and ""
    /// the node itself. Find logs a fault when there is none; both then give an empty Ref.
    template <class T = Node>
    Ref<T> Find(std::string_view path) const;
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const;

    // Components. The getters give an empty Ref when there is none.
    template <class T>
    Ref<T> Get() const;
    /// These three look at the node itself first.
    template <class T>
    Ref<T> GetInParent() const;
    template <class T>
    Ref<T> GetInChildren() const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> Add();
    template <class T>
    Ref<T> GetOrAdd();

    // Visibility. An inactive node and everything under it is not updated, drawn or hit.
    void SetActive(bool active);
    bool IsActiveSelf() const { return m_ActiveSelf; }
    /// True when the node and all its ancestors are active.
    bool IsActive() const { return m_Active; }
    /// Fades the node together with everything under it.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    /// When false, the pointer passes through the node and everything under it.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }

    // Rectangle.
    Vec2 AnchoredPosition() const { return m_AnchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { m_AnchoredPosition = position; }
    Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta) { m_SizeDelta = sizeDelta; }
    Vec2 AnchorMin() const { return m_Anchors.min; }
    Vec2 AnchorMax() const { return m_Anchors.max; }
    void SetAnchors(Vec2 min, Vec2 max) { m_Anchors = {min, max}; }
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { m_Pivot = pivot; }
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The bottom left corner from AnchorMin, and the top right one from AnchorMax. Setting one leaves the other.
    Vec2 OffsetMin() const { return m_AnchoredPosition - m_SizeDelta * m_Pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + m_SizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The rectangle in the node's own space.
    Rect LocalRect() const;

    // Transform. World space is the cameras': at orthographic size 5 one unit is 192 canvas units.
    /// The pivot in the parent's space.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return m_Scale; }
    void SetScale(Vec2 scale) { m_Scale = scale; }
    void SetScale(float scale) { m_Scale = {scale, scale}; }
    /// Degrees, anticlockwise.
    float Rotation() const { return m_Rotation; }
    void SetRotation(float degrees) { m_Rotation = degrees; }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 position);
    Affine LocalToWorld() const;
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld()(local); }
    Vec2 ToLocal(Vec2 world) const { return LocalToWorld().Inverse()(world); }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;

    // Screen space is 1080 x 1920 from the bottom left, seen through the camera of the node's canvas. Go through it
    // to carry a position from one canvas to another.
    Affine LocalToScreen() const;
    Vec2 ScreenPosition() const { return LocalToScreen().origin; }
    void SetScreenPosition(Vec2 screen);
    Rect ScreenRect() const { return LocalToScreen()(LocalRect()); }
    Vec2 ScreenToLocal(Vec2 screen) const { return LocalToScreen().Inverse()(screen); }
    bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

    /// The components, in the order in which they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

private:
    friend class Scene;
    friend class NodeBuilder;
    friend class DrawOrder;

    explicit Node(std::string name);
    Node* Lookup(std::string_view path) const;
    void ReportMissing(std::string_view path) const;
    Component* Attach(std::unique_ptr<Component> component);
    void Adopt(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& changed);
    Rect ParentRect() const;
    Rect RectIn(const Rect& parent) const;
    Vec2 PositionIn(const Rect& parent) const;
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const;

    std::string m_Name;
    Node* m_Parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    std::shared_ptr<const NodeTemplate> m_Template;

    Rect m_Anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 m_Pivot{0.5f, 0.5f};
    Vec2 m_AnchoredPosition;
    Vec2 m_SizeDelta;
    Vec2 m_Scale{1, 1};
    float m_Rotation = 0;
    float m_Alpha = 1;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_BlocksRaycasts = true;
    bool m_Kept = false;
};

template <class T>
Ref<T> Node::TryFind(std::string_view path) const {
    Node* node = Lookup(path);
    if constexpr (std::is_same_v<T, Node>) {
        return node;
    } else {
        return node ? node->Get<T>() : nullptr;
    }
}

template <class T>
Ref<T> Node::Find(std::string_view path) const {
    Ref<T> found = TryFind<T>(path);
    if (!found) ReportMissing(path);
    return found;
}

template <class T>
Ref<T> Node::Get() const {
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetInParent() const {
    for (const Node* node = this; node; node = node->m_Parent) {
        if (Ref<T> match = node->Get<T>()) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> Node::GetInChildren() const {
    Ref<T> match = Get<T>();
    for (size_t i = 0; !match && i < m_Children.size(); ++i) match = m_Children[i]->GetInChildren<T>();
    return match;
}

template <class T>
void Node::Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
    if (!m_Active && !includeInactive) return;
    for (const auto& component : m_Components) {
        if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
    for (const auto& child : m_Children) child->Collect(found, includeInactive);
}

template <class T>
std::vector<Ref<T>> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> found;
    Collect(found, includeInactive);
    return found;
}

template <class T>
Ref<T> Node::Add() {
    auto component = std::make_unique<T>();
    Ref<T> added = component.get();
    Adopt(std::move(component));
    return added;
}

template <class T>
Ref<T> Node::GetOrAdd() {
    Ref<T> existing = Get<T>();
    return existing ? existing : Add<T>();
}
