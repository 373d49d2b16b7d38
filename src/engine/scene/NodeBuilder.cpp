/*
 * Builds live nodes from parsed templates in two phases. Build creates a node in the scene, fills
 * in its rectangle, loads its components and then recurses into the children, collecting
 * components on the way. Wake runs afterwards over the whole collection, so an Awake hook finds
 * every node of the copy built and every component loaded. The template stays shared between
 * copies; just the "used" marks on its attributes change.
 */
#include "engine/scene/NodeBuilder.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/NodeTemplate.h"

namespace {

constexpr std::pair<std::string_view, Rect> kStretches[] = {
    {"stretch", {{0, 0}, {1, 1}}},       {"stretch-x", {{0, 0.5f}, {1, 0.5f}}}, {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"stretch-top", {{0, 1}, {1, 1}}},   {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
    {"stretch-right", {{1, 0}, {1, 1}}},
};

// Tries a stretch name first, then four numbers as the min and max corners, and last an alignment,
// which puts both anchors on one point.
void ReadAnchors(Properties& properties, Node& node) {
    std::string text;
    if (!properties.Read("anchor", text)) return;
    for (const auto& [name, anchors] : kStretches) {
        if (text == name) return node.SetAnchors(anchors.min, anchors.max);
    }
    std::vector<float> numbers;
    if (ParseFloats(text, numbers) && numbers.size() == 4) {
        node.SetAnchors({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else if (Vec2 point; properties.ReadAlignment("anchor", point)) {
        node.SetAnchors(point, point);
    }
}

void ApplyMargin(const Insets& margin, Node& node) {
    Rect offsets{node.OffsetMin(), node.OffsetMax()};
    const Rect inset{{margin.left, margin.bottom}, {-margin.right, -margin.top}};
    for (const int axis : {0, 1}) {
        // Margins count on stretched axes only; the other axis keeps the offsets that "pos" and
        // "size" gave it. In a parent 400 wide, left 10 and right 20 become the offsets 10 and
        // -20, hence a width of 370.
        if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
        offsets.min[axis] = inset.min[axis];
        offsets.max[axis] = inset.max[axis];
    }
    node.SetOffsets(offsets.min, offsets.max);
}

void ReportUnread(const std::vector<Attribute>& attributes, const Node& node) {
    for (const Attribute& attribute : attributes) {
        // The mark stays on the shared template, so later copies do not report the same attribute
        // again.
        if (std::exchange(attribute.used, true)) continue;
        Log::Fault("{}: nothing on \"{}\" has the attribute {}", attribute.origin, node.Name(), attribute.name);
    }
}

}  // namespace

Ref<Node> NodeBuilder::BuildCopy(const Prefab& prefab, const Ref<Node>& parent) {
    if (!prefab) return nullptr;
    NodeBuilder builder;
    const Ref<Node> node = builder.Build(prefab.m_Root, parent);
    // Renamed before Wake so that Awake hooks see the final name.
    node->m_Name += kCloneSuffix;
    builder.Wake();
    return node;
}

void NodeBuilder::BuildScene(const Prefab& scene) {
    if (!scene) return;
    NodeBuilder builder;
    for (const auto& child : scene.m_Root->children) builder.Build(child, nullptr);
    builder.Wake();
}

Ref<Node> NodeBuilder::Build(const std::shared_ptr<const NodeTemplate>& source, const Ref<Node>& parent) {
    Node& node = *Node::Create(source->name, parent);
    node.m_Template = source;

    Properties own(source->attributes, source->attributes);
    ReadAnchors(own, node);
    own.ReadAlignment("pivot", node.m_Pivot);
    own.Read("pos", node.m_AnchoredPosition);
    own.Read("size", node.m_SizeDelta);
    // Must follow the anchors, pivot, position and size: ApplyMargin reads the offsets derived
    // from them, and SetOffsets uses the pivot.
    if (Insets margin; own.Read("margin", margin)) ApplyMargin(margin, node);
    own.Read("scale", node.m_Scale);
    own.Read("rotation", node.m_Rotation);
    own.Read("alpha", node.m_Alpha);
    own.Read("active", node.m_ActiveSelf);
    own.Read("blocksRaycasts", node.m_BlocksRaycasts);
    // Create took over the parent's state before "active" was read. No hooks are needed, as no
    // component is attached yet.
    node.m_Active = node.m_Active && node.m_ActiveSelf;

    for (const ComponentTemplate& part : source->components) {
        Component* component = node.Attach(part.factory());
        Properties properties(part.attributes, source->attributes);
        properties.Read("enabled", component->m_Enabled);
        Guarded(source->origin, [&] { component->Load(properties); });
        ReportUnread(part.attributes, node);
    }
    // Checked after the last component, since any of them may read the node's own attributes.
    ReportUnread(source->attributes, node);

    for (const auto& child : source->children) Build(child, &node);
    for (const auto& component : node.m_Components) m_Components.emplace_back(component.get());
    return &node;
}

void NodeBuilder::Wake() {
    for (const auto& component : m_Components) {
        component->RunHook("Awake", &Component::Awake);
        component->m_Awake = true;
    }
    // A separate pass, so that no component starts running before all have had their Awake.
    for (const auto& component : m_Components) component->RefreshRunning();
}
