#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

/// A tree of nodes described in XML (see docs/prefabs.md), parsed once and copied many times.
class Prefab {
public:
    Prefab() = default;

    /// A missing or malformed file is logged as a fault and gives an empty prefab.
    static Prefab Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// The part of a prefab or scene from which `node` was built: as it was written, not as it is now.
    static Prefab Of(const Ref<Node>& node);
    /// Gives every prefab a `$(name)`. Prefabs that are loaded afterwards see the new value.
    static void SetVariable(const std::string& name, const std::string& value);

    explicit operator bool() const { return m_Root != nullptr; }
    const std::string& Name() const;

    /// A copy named "Name(Clone)", as the last child of `parent` or at the top of the scene. An empty prefab gives an
    /// empty Ref.
    Ref<Node> Instantiate(const Ref<Node>& parent = {}) const;
    /// The same, giving the copy's component T.
    template <class T>
    Ref<T> Instantiate(const Ref<Node>& parent = {}) const {
        const Ref<Node> node = Instantiate(parent);
        return node ? node->Find<T>("") : nullptr;
    }

private:
    friend class NodeBuilder;
    explicit Prefab(std::shared_ptr<const NodeTemplate> root) : m_Root(std::move(root)) {}

    std::shared_ptr<const NodeTemplate> m_Root;
};

/// Loads the prefab at a resource path and copies it.
template <class T = Node>
Ref<T> Instantiate(std::string_view path, const Ref<Node>& parent = {}) {
    if constexpr (std::is_same_v<T, Node>) {
        return Prefab::Load(path).Instantiate(parent);
    } else {
        return Prefab::Load(path).Instantiate<T>(parent);
    }
}
