#pragma once

#include "engine/scene/Component.h"

/// A box around its node's pivot, for telling whether a point of the world is on the node. Attribute: boxSize.
class BoxCollider2D : public Component {
public:
    bool OverlapPoint(Vec2 world) const { return Rect{-size / 2, size / 2}.Contains(m_Node->ToLocal(world)); }

    void Load(Properties& properties) override;

    Vec2 size{1, 1};
};
