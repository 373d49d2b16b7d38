/*
 * Turns a component's awake, enabled and active states into OnEnable and OnDisable calls, and
 * keeps the factories by which component classes are found by name.
 */
#include "engine/scene/Component.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace {

auto& Factories() {
    // Built on first use, so that static ComponentTypes in other source files can register in
    // whatever order they are initialised.
    static std::map<std::string, ComponentType::Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::RefreshRunning() {
    const bool running = m_Awake && m_Enabled && m_Node->IsActive();
    // The new state is stored before a hook runs, so a hook that changes it again is compared with
    // the right one.
    if (std::exchange(m_Running, running) == running) return;
    if (running) {
        Scene::Get().Enlist(*this);
        RunHook("OnEnable", &Component::OnEnable);
    } else {
        RunHook("OnDisable", &Component::OnDisable);
    }
}

void Component::RunHook(std::string_view name, void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& error) {
        Log::Abandoned(fmt::format("{} of {}", name, m_Node->Path()), error);
    }
}

// The first factory registered under a name stays.
ComponentType::ComponentType(std::string_view name, Factory factory) { Factories().emplace(name, factory); }

ComponentType::Factory ComponentType::Find(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}
