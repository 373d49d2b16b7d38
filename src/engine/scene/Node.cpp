/*
 * Keeps the scene's tree: ownership runs down through unique pointers, while plain m_Parent
 * pointers run up. A move goes through Detach, which hands the node's owning pointer to the
 * caller, who must store it in a child list and set m_Parent again. Positions and sizes are
 * computed on request by walking up towards the parentless root, so their setters have no cache to
 * refresh. The active state is cached instead: RefreshActive recomputes it for a subtree and then
 * tells the components that were affected.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace {

Ref<Node> FindUnder(const Node& parent, std::string_view path) {
    for (const Ref<Node>& child : parent.Children()) {
        if (child->PathEndsWith(path)) return child;
        if (Ref<Node> found = FindUnder(*child, path)) return found;
    }
    return nullptr;
}

Affine ViewOf(const Node& node) {
    const Ref<Canvas> canvas = node.GetInParent<Canvas>();
    return canvas ? canvas->View() : Camera::MainView();
}

}  // namespace

Node::Node(std::string name) : m_Name(std::move(name)) {}

Node::~Node() {
    EndLife();
    // Destroys the children before this node's own components. Left to the implicit member
    // destruction, m_Components would go first, being declared later.
    m_Children.clear();
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& owner = parent ? *parent : Scene::Get().Root();
    Node* node = owner.m_Children.emplace_back(new Node(std::move(name))).get();
    node->m_Parent = &owner;
    // A new node has m_ActiveSelf true, so its active state is simply its owner's.
    node->m_Active = owner.m_Active;
    return node;
}

Ref<Node> Node::FindInScene(std::string_view path) { return FindUnder(Scene::Get().Root(), path); }

std::string Node::Path() const { return Parent() ? m_Parent->Path() + '/' + m_Name : m_Name; }

// Compares from the last name backwards, handing the shortened path to the parent. For
// "Menu/Window", a node "Window(Clone)" leaves the rest "(Clone)" and passes, while "Window2"
// leaves "2" and fails; after that the parent must match "Menu".
bool Node::PathEndsWith(std::string_view path) const {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    const std::string_view last = path.substr(slash + 1);
    if (!m_Name.starts_with(last)) return false;
    const std::string_view rest = std::string_view(m_Name).substr(last.size());
    if (!rest.empty() && rest != kCloneSuffix) return false;
    return slash == std::string_view::npos || (m_Parent && m_Parent->PathEndsWith(path.substr(0, slash)));
}

void Node::Destroy() { Scene::Get().Doom(*this); }

void Node::DestroyChildren() {
    for (const auto& child : m_Children) child->Destroy();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, true);
    m_Kept = true;
}

// Hides the scene's root: a top node has it in m_Parent but reports no parent, which also keeps
// the root's name out of Path.
Ref<Node> Node::Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = m_Parent->m_Children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    m_Parent = nullptr;
    return self;
}

void Node::SetParent(const Ref<Node>& parent, bool keepWorldPosition) {
    Node& owner = parent ? *parent : Scene::Get().Root();
    if (&owner == m_Parent) return;
    // A node put under itself would own itself in a cycle cut off from the root.
    if (owner.IsUnder(*this)) return Log::Fault("{} cannot be put under itself", Path());
    // Taken before Detach, because the world position is computed through the old parent.
    const Vec2 world = WorldPosition();
    owner.m_Children.push_back(Detach());
    m_Parent = &owner;
    // Restores the pivot's place; scale and rotation keep their local values. It precedes
    // RefreshActive so that hooks find the node where it belongs.
    if (keepWorldPosition) SetWorldPosition(world);
    RefreshActive();
}

Ref<Node> Node::Child(int index) const {
    if (index >= 0 && index < ChildCount()) return m_Children[index].get();
    Log::Fault("{} has no child {}", Path(), index);
    return nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children) children.emplace_back(child.get());
    return children;
}

int Node::SiblingIndex() const {
    const auto& siblings = m_Parent->m_Children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // Detach clears m_Parent, so the parent is remembered here.
    Node* parent = m_Parent;
    std::unique_ptr<Node> self = Detach();
    // The limit is the count after detaching: with three children, SetAsLastSibling asks for 3 and
    // gets 2, the end of the remaining two.
    parent->m_Children.insert(parent->m_Children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    m_Parent = parent;
}

void Node::SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount()); }

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsUnder(ancestor));
}

// Names must match exactly here, "(Clone)" included. Siblings may share a name: if the first
// "Window" has no "Title", the search for "Window/Title" goes on to the next "Window".
Node* Node::Lookup(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (name == "..") return m_Parent ? m_Parent->Lookup(rest) : nullptr;
    for (const auto& child : m_Children) {
        if (child->m_Name != name) continue;
        if (Node* found = child->Lookup(rest)) return found;
    }
    return nullptr;
}

void Node::ReportMissing(std::string_view path) const {
    Log::Fault("{} ({}) has {} \"{}\"", Path(), m_Template ? m_Template->origin : "made in code",
               Lookup(path) ? "no component of the wanted class at" : "no node", path);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    component->m_Node = this;
    return m_Components.emplace_back(std::move(component)).get();
}

void Node::Adopt(std::unique_ptr<Component> component) {
    Component* added = Attach(std::move(component));
    added->RunHook("Awake", &Component::Awake);
    added->m_Awake = true;
    added->RefreshRunning();
}

void Node::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) != active) RefreshActive();
}

// The whole tree is marked before any hook runs, so that a hook sees its children's final state.
void Node::RefreshActive() {
    std::vector<Ref<Component>> changed;
    MarkActive(changed);
    for (const auto& component : changed) component->RefreshRunning();
}

void Node::MarkActive(std::vector<Ref<Component>>& changed) {
    const bool active = m_ActiveSelf && m_Parent->m_Active;
    // An unchanged node ends the walk, since its descendants' states follow from it and already
    // hold. A child that was switched off itself is thus skipped when its parent goes off.
    if (std::exchange(m_Active, active) == active) return;
    for (const auto& component : m_Components) changed.emplace_back(component.get());
    for (const auto& child : m_Children) child->MarkActive(changed);
}

Rect Node::ParentRect() const { return m_Parent ? m_Parent->LocalRect() : Rect{}; }

Rect Node::RectIn(const Rect& parent) const {
    // With equal anchors, SizeDelta (100, 40) and pivot (0.5, 0), this gives (-50, 0) to (50, 40),
    // the pivot lying at the origin.
    const Vec2 size = parent.Size() * m_Anchors.Size() + m_SizeDelta;
    const Vec2 min = -(size * m_Pivot);
    return {min, min + size};
}

Vec2 Node::PositionIn(const Rect& parent) const { return parent.At(m_Anchors.At(m_Pivot)) + m_AnchoredPosition; }

// Equal anchors multiply the parent's size by zero, so an empty rectangle serves as well and
// spares the walk up the tree.
Rect Node::LocalRect() const { return RectIn(m_Anchors.min == m_Anchors.max ? Rect{} : ParentRect()); }

Vec2 Node::Size() const {
    return m_Anchors.min == m_Anchors.max ? m_SizeDelta : ParentRect().Size() * m_Anchors.Size() + m_SizeDelta;
}

// Inverts Size: in a parent 400 wide with anchors at 0 and 1, a width of 300 is stored as -100.
void Node::SetSize(Vec2 size) { m_SizeDelta = size - ParentRect().Size() * m_Anchors.Size(); }

void Node::SetOffsets(Vec2 min, Vec2 max) {
    m_SizeDelta = max - min;
    m_AnchoredPosition = min + m_SizeDelta * m_Pivot;
}

Vec2 Node::LocalPosition() const { return PositionIn(ParentRect()); }

// Solves PositionIn for the anchored position, so it depends on the anchors, the pivot and the
// parent's size at the time of the call.
void Node::SetLocalPosition(Vec2 position) { m_AnchoredPosition = position - ParentRect().At(m_Anchors.At(m_Pivot)); }

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(m_Parent->ToLocal(position)); }

Affine Node::LocalToWorld() const {
    return m_Parent ? m_Parent->LocalToWorld() * Affine::From(LocalPosition(), m_Rotation, m_Scale) : Affine{};
}

std::array<Vec2, 4> Node::WorldCorners() const {
    const Affine toWorld = LocalToWorld();
    const Rect rect = LocalRect();
    return {toWorld(rect.min), toWorld(rect.At({0, 1})), toWorld(rect.max), toWorld(rect.At({1, 0}))};
}

Affine Node::LocalToScreen() const {
    const Affine view = ViewOf(*this);  // first, since it brings a screen canvas up to its camera
    return view * LocalToWorld();
}

void Node::SetScreenPosition(Vec2 screen) { SetWorldPosition(ViewOf(*this).Inverse()(screen)); }
