#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Properties.h"

inline constexpr std::string_view kCloneSuffix = "(Clone)";

struct ComponentTemplate {
    ComponentType::Factory factory = nullptr;
    std::vector<Attribute> attributes;
};

/// A node of a prefab, with every include, override and parameter resolved.
struct NodeTemplate {
    std::string name;
    /// "file:line"
    std::string origin;
    /// The node's own, which its components can read too.
    std::vector<Attribute> attributes;
    std::vector<ComponentTemplate> components;
    std::vector<std::shared_ptr<NodeTemplate>> children;
};
