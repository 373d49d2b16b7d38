#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Node.h"

class Properties;

/// A behaviour on a node. It lives exactly as long as its node.
///
/// Instantiating a prefab builds the whole tree, gives every component its attributes (Load), then runs Awake on all
/// of them, active or not, children before their parents, and then OnEnable on the active ones. Start runs once,
/// before the first update.
class Component : public Object {
public:
    Ref<Node> GetNode() const { return m_Node; }

    /// A disabled component gets no frame hooks and is not drawn.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Running; }

    // Short for the same operations of the node.
    void SetActive(bool active) const { m_Node->SetActive(active); }
    bool IsActiveSelf() const { return m_Node->IsActiveSelf(); }
    template <class T = Node>
    Ref<T> Find(std::string_view path) const {
        return m_Node->Find<T>(path);
    }
    template <class T = Node>
    Ref<T> TryFind(std::string_view path) const {
        return m_Node->TryFind<T>(path);
    }
    template <class T>
    Ref<T> Get() const {
        return m_Node->Get<T>();
    }

    /// These run on game time until they are stopped or the component is destroyed, also while it is inactive.
    /// `action` is a member function or a lambda.
    Routine StartCoroutine(Coroutine coroutine) { return Routines::Start(*this, std::move(coroutine)); }
    template <class Action>
    Routine Every(std::chrono::duration<float> interval, Action action) {
        return Routines::Every(interval.count(), Bind(std::move(action)));
    }
    template <class Action>
    Routine After(std::chrono::duration<float> delay, Action action) {
        return Routines::After(delay.count(), Bind(std::move(action)));
    }

    /// Reads the component's attributes from its prefab. The tree is not complete yet: find other nodes in Awake.
    virtual void Load(Properties&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// A clip that plays on this node has reached a named event.
    virtual void OnClipEvent(std::string_view /*name*/, std::string_view /*parameter*/) {}

protected:
    Node* m_Node = nullptr;

private:
    friend class Node;
    friend class NodeBuilder;
    friend class Scene;
    friend class DrawOrder;
    friend class Graphic;
    friend class Canvas;
    friend class Mask;

    // Override these freely. They are private so that no override calls them: each only notes that the component
    // has no use for that hook, which spares it the call from then on.
    virtual void FixedUpdate() { m_Hooks &= ~kFixedUpdate; }
    virtual void Update() { m_Hooks &= ~kUpdate; }
    virtual void LateUpdate() { m_Hooks &= ~kLateUpdate; }

    template <class Derived>
    Callback<> Bind(void (Derived::*method)()) {
        return {static_cast<Derived*>(this), method};
    }
    template <class Action>
    Callback<> Bind(Action action) {
        return {this, std::move(action)};
    }
    /// Raises OnEnable or OnDisable when one is due.
    void RefreshRunning();
    /// A hook that throws is logged with the node's path and abandoned.
    void RunHook(std::string_view name, void (Component::*hook)());

    enum Hook : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    enum class Role : unsigned char { Behaviour, Graphic, Canvas, Mask };

    unsigned m_Hooks = kFixedUpdate | kUpdate | kLateUpdate;
    Role m_Role = Role::Behaviour;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Listed = false;
};

/// Lets prefabs name a component class. See REGISTER_COMPONENT.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, Factory factory);
    /// Null for an unknown name.
    static Factory Find(std::string_view name);
};

/// Put this in the .cpp of every component that a prefab names.
#define REGISTER_COMPONENT(Class)                   \
    static const ComponentType kType##Class(#Class, \
                                            []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })

using namespace std::chrono_literals;
