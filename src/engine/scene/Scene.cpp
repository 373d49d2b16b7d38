/*
 * Drives the components of the node tree and replaces the tree when the scene changes. Enlist puts
 * a new component on a waiting list; the next update pass starts it, moves it to the updating list
 * and then calls the hooks there. Doomed nodes are collected and taken down together by
 * DestroyDoomed. A scene change is requested through BeginLoading and carried out by
 * AdvanceLoading.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/NodeBuilder.h"

namespace {

constexpr float kLoadedProgress = 0.9f;
constexpr float kProgressPerFrame = 0.3f;

Scene* current = nullptr;

}  // namespace

Scene::Scene() : m_Root(new Node("")) {
    m_Root->m_Active = true;
    current = this;
}

// An OnDestroy hook may add nodes, so this repeats until the root stays empty. Get still works for
// those hooks, since current is cleared last.
Scene::~Scene() {
    while (m_Root->ChildCount() > 0) {
        m_Root->DestroyChildren();
        DestroyDoomed();
    }
    current = nullptr;
}

Scene& Scene::Get() {
    if (!current) throw std::logic_error("there is no scene without an Engine");
    return *current;
}

void Scene::Enlist(Component& component) {
    // m_Listed keeps a component from being listed twice. One that has started before goes
    // straight to m_Updating, so its Start is not called again.
    if (std::exchange(component.m_Listed, true)) return;
    (component.m_Started ? m_Updating : m_Unstarted).emplace_back(&component);
}

void Scene::RunStarts(const Node* only) {
    std::vector<Ref<Component>> postponed;
    for (size_t i = 0; i < m_Unstarted.size(); ++i) {  // a start hook may add more
        Component* component = m_Unstarted[i].Get();
        if (!component) continue;
        if (!component->m_Running) {
            // With the mark cleared, Enlist can add the component again once it runs.
            component->m_Listed = false;
        } else if (only && !component->m_Node->IsUnder(*only)) {
            postponed.emplace_back(component);
        } else {
            component->m_Started = true;
            m_Updating.emplace_back(component);
            component->RunHook("Start", &Component::Start);
        }
    }
    m_Unstarted = std::move(postponed);
}

void Scene::Run(Component::Hook hook, void (Component::*call)(), const Node* only) {
    RunStarts(only);
    std::erase_if(m_Updating, [](const Ref<Component>& component) {
        if (!component) return true;
        component->m_Listed = component->m_Running && component->m_Hooks != 0;
        return !component->m_Listed;
    });
    // The count is taken once, so a component that a hook enlists waits for the next pass.
    for (size_t i = 0, count = m_Updating.size(); i < count; ++i) {
        Component& component = *m_Updating[i];
        if (!component.m_Running || !(component.m_Hooks & hook)) continue;
        if (!only || component.m_Node->IsUnder(*only)) component.RunHook("an update", call);
    }
}

void Scene::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
    for (const auto& component : m_Root->GetAllInChildren<Component>()) Guarded(hookName, [&] { hook(*component); });
}

void Scene::DestroyDoomed() {
    while (!m_Doomed.empty()) {
        // The batch is taken out first, so an OnDestroy hook can doom more nodes without
        // disturbing this walk; the outer loop picks them up.
        for (const Ref<Node>& node : std::exchange(m_Doomed, {})) {
            if (!node) continue;
            node->SetActive(false);
            for (const auto& component : node->GetAllInChildren<Component>(true)) {
                component->RunHook("OnDestroy", &Component::OnDestroy);
            }
            node->Detach();
        }
    }
}

std::shared_ptr<SceneLoading> Scene::BeginLoading(std::string name, float progress) {
    m_NextName = std::move(name);
    return m_Loading = std::make_shared<SceneLoading>(SceneLoading{.progress = progress});
}

void Scene::AdvanceLoading() {
    if (!m_Loading) return;
    if (m_Loading->progress < kLoadedProgress) {
        Prefab::Load("Scenes/" + m_NextName);
        // From 0 this gives 0.3, 0.6 and 0.9. The cap makes the last exactly kLoadedProgress, so
        // the fourth call gets past this branch.
        m_Loading->progress = std::min(m_Loading->progress + kProgressPerFrame, kLoadedProgress);
        return;
    }
    if (!m_Loading->allowSceneActivation) return;

    *std::exchange(m_Loading, nullptr) = {.progress = 1, .isDone = true};
    // m_Loading is already empty here, so a load requested by an OnDestroy hook stays pending.
    // Only the top nodes are asked whether they are kept.
    for (const Ref<Node>& node : m_Root->Children()) {
        if (!node->m_Kept) node->Destroy();
    }
    DestroyDoomed();
    // Old components still see the old name in OnDestroy, and new ones are built under the new
    // name.
    m_Name = m_NextName;
    NodeBuilder::BuildScene(Prefab::Load("Scenes/" + m_Name));
}

// Starting at kLoadedProgress skips the climb, so the next AdvanceLoading changes the scene.
void Scenes::Load(std::string name) { Scene::Get().BeginLoading(std::move(name), kLoadedProgress); }

std::shared_ptr<SceneLoading> Scenes::LoadAsync(std::string name) {
    return Scene::Get().BeginLoading(std::move(name), 0);
}

const std::string& Scenes::ActiveName() { return Scene::Get().Name(); }
