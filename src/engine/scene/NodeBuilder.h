#pragma once

#include <vector>

#include "engine/scene/Prefab.h"

/// Turns templates into live nodes.
class NodeBuilder {
public:
    static Ref<Node> BuildCopy(const Prefab& prefab, const Ref<Node>& parent);
    /// The children of the prefab's root become the top of the scene. All are built before any wakes.
    static void BuildScene(const Prefab& scene);
    static Prefab PrefabOf(const Node& node) { return Prefab(node.m_Template); }

private:
    Ref<Node> Build(const std::shared_ptr<const NodeTemplate>& source, const Ref<Node>& parent);
    void Wake();

    /// Children come before their parents.
    std::vector<Ref<Component>> m_Components;
};
