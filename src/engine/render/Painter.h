#pragma once

#include <span>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Renderer;
struct AtlasRegion;
struct Glyph;

/// A corner of generated geometry. `uv` is a fraction of the sprite from its bottom left.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// What a Graphic draws with. Coordinates are its node's local ones; the node's place, masks, fading and grey look
/// are applied here.
class Painter {
public:
    Painter(Renderer& renderer, const Affine& toPixels, const Rect& clip, float alpha, bool grey)
        : m_Renderer(renderer), m_ToPixels(toPixels), m_Clip(clip), m_Alpha(alpha), m_Grey(grey) {}

    /// A painter for a part of the graphic that has a place of its own, such as a limb or a particle.
    Painter Transformed(const Affine& transform) const;
    /// A painter that draws nothing outside `rect`.
    Painter Clipped(const Rect& rect) const;
    bool IsVisible(const Rect& rect) const { return m_ToPixels(rect).Overlaps(m_Clip); }
    /// Window pixels to one local unit.
    float PixelsPerUnit() const;

    void FillRect(const Rect& rect, Color color) const;
    /// Stretches the whole sprite over `rect`.
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color color = {}) const;
    /// Stretches the sprite's middle and keeps its border, times `borderScale`.
    void DrawSliced(const Sprite& sprite, const Rect& rect, Color color = {}, float borderScale = 1) const;
    /// Three indices to a triangle. Without a sprite the triangles are plain colour. `spriteScale` is about how much
    /// larger than its native size the sprite appears.
    void DrawMesh(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                  float spriteScale = 1) const;
    /// Draws a character with its pen at `pen`, or, given an `outline` width, the shape that goes behind it.
    void DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, float outline = 0) const;

private:
    const AtlasRegion& RegionOf(const Sprite& sprite, float spriteScale) const;
    int DetailLevel(float magnification) const;
    void DrawQuad(const AtlasRegion* region, const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}}) const;
    Color Shade(Color color) const;

    Renderer& m_Renderer;
    Affine m_ToPixels;
    Rect m_Clip;
    float m_Alpha;
    bool m_Grey;
};
