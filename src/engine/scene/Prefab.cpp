/*
 * Caches parsed prefabs by path, so that copies of one file share a template tree, and leaves the
 * building of nodes to NodeBuilder. Variables are expanded while parsing, so a changed variable
 * must empty the cache.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/NodeBuilder.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/PrefabReader.h"

namespace {

std::map<std::string, Prefab, std::less<>> loaded;
PrefabVariables variables;

const StaticReset kReset([] {
    loaded.clear();
    variables.clear();
});

}  // namespace

Prefab Prefab::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    try {
        // The right side is evaluated first, so a file that throws leaves no entry and is read
        // again next time.
        return loaded[std::string(path)] = Prefab(ReadPrefab(path, variables));
    } catch (const ResourceError& error) {
        Log::Fault("{}", error.what());
        return {};
    }
}

bool Prefab::Exists(std::string_view path) { return Resources::Locate(path, ".xml").has_value(); }

Prefab Prefab::Of(const Ref<Node>& node) { return NodeBuilder::PrefabOf(*node); }

void Prefab::SetVariable(const std::string& name, const std::string& value) {
    const auto [variable, isNew] = variables.try_emplace(name, value);
    // Setting the same value again keeps the cache. Prefab objects already handed out keep their
    // old tree alive.
    if (isNew || std::exchange(variable->second, value) != value) loaded.clear();
}

const std::string& Prefab::Name() const {
    static const std::string kNone;
    return m_Root ? m_Root->name : kNone;
}

Ref<Node> Prefab::Instantiate(const Ref<Node>& parent) const { return NodeBuilder::BuildCopy(*this, parent); }
