#pragma once

#include "engine/scene/Component.h"
#include "world/paths/CurvesPath.h"

/// Holds a path in the scene. Attribute: points, as "x y x y ..."; without it the path starts as CreatePath makes it.
class PathCreator : public Component {
public:
    /// The first one of the scene, or an empty Ref.
    static Ref<PathCreator> First() { return s_First; }

    PathCreator();
    void Load(Properties& properties) override;
    void Awake() override;

    /// A new path about the node's local position.
    void CreatePath() { path = CurvesPath(m_Node->LocalPosition()); }

    CurvesPath path;

private:
    static inline Ref<PathCreator> s_First;

    bool m_HasPoints = false;
};
