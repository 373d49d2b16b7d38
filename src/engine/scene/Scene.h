#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// The engine's side of the node tree: owns it, calls the frame hooks, and destroys and replaces nodes between them.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Get();
    /// The nameless node above the top of the scene.
    Node& Root() { return *m_Root; }

    void RunFixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate, nullptr); }
    /// With `only`, just the components under that node.
    void RunUpdate(const Node* only = nullptr) { Run(Component::kUpdate, &Component::Update, only); }
    void RunLateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate, nullptr); }
    /// Calls a hook on the components of every active node.
    void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

    /// A component has begun to run.
    void Enlist(Component& component);
    void Doom(Node& node) { m_Doomed.emplace_back(&node); }
    void DestroyDoomed();

    std::shared_ptr<SceneLoading> BeginLoading(std::string name, float progress);
    /// Moves a pending load on by one frame, and changes the scene when it is ready.
    void AdvanceLoading();
    const std::string& Name() const { return m_Name; }

private:
    void Run(Component::Hook hook, void (Component::*call)(), const Node* only);
    void RunStarts(const Node* only);

    std::unique_ptr<Node> m_Root;
    std::vector<Ref<Component>> m_Unstarted;
    std::vector<Ref<Component>> m_Updating;
    std::vector<Ref<Node>> m_Doomed;
    std::string m_Name;
    std::string m_NextName;
    std::shared_ptr<SceneLoading> m_Loading;
};
