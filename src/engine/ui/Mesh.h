#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/Graphic.h"

/// Draws generated triangles, in its node's space. Attribute: sprite; without one they are plain colour.
class Mesh : public Graphic {
public:
    /// Three indices to a triangle. A triangle with an index out of range is dropped.
    void SetGeometry(std::vector<Vertex> vertices, const std::vector<int>& indices);
    const std::vector<Vertex>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }
    void SetSprite(Sprite sprite) { m_Sprite = std::move(sprite); }

    void Load(Properties& properties) override;
    void Draw(const Painter& painter) override;
    Rect Bounds(const Rect&) const override { return m_Bounds; }

private:
    Sprite m_Sprite;
    std::vector<Vertex> m_Vertices;
    std::vector<int> m_Indices;
    Rect m_Bounds;
};
