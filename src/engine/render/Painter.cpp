/*
 * Turns shapes in a graphic's local units into tinted corners in pixels, and hands them to the
 * renderer's batcher with the clip and the atlas region. Rectangles, sprites and glyphs go through
 * DrawQuad, while DrawMesh adds its triangles itself; both tint with Shade. For a textured shape
 * the renderer is first asked for a picture at a detail level that suits its size on screen.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Renderer.h"

namespace {

/// Pictures are rasterised for the window's scale times a power of two, and are magnified by up to this much.
constexpr float kMaxMagnification = 1.25f;
constexpr int kMaxDetailLevel = Renderer::kMaxDetailLevel;
/// Small sprites are rasterised larger than they show, which keeps them crisp between pixels.
constexpr float kOversampling = 1.4f;
constexpr float kSmallSpritePixels = 110;

}  // namespace

// The new transform applies before the present one. The clip is already in pixels, so it carries
// over as it is.
Painter Painter::Transformed(const Affine& transform) const {
    return {m_Renderer, m_ToPixels * transform, m_Clip, m_Alpha, m_Grey};
}

Painter Painter::Clipped(const Rect& rect) const {
    return {m_Renderer, m_ToPixels, m_Clip.Intersection(m_ToPixels(rect)), m_Alpha, m_Grey};
}

// The longer axis counts, so a shape stretched one way still gets enough detail along it.
float Painter::PixelsPerUnit() const { return std::max(m_ToPixels.xAxis.Length(), m_ToPixels.yAxis.Length()); }

int Painter::DetailLevel(float magnification) const {
    // At the window's own scale, a magnification of 1 gives log2(0.8), rounded up to level 0; 1.25
    // is still level 0, and 1.5 gives log2(1.2), so level 1.
    const float wanted = magnification * PixelsPerUnit() / m_Renderer.PixelScale() / kMaxMagnification;
    return std::clamp(Truncate(std::ceil(std::log2(wanted))), -kMaxDetailLevel, kMaxDetailLevel);
}

Color Painter::Shade(Color color) const {
    if (m_Grey) color.r = color.g = color.b = Luminance(color.r, color.g, color.b);
    return color.WithAlpha(color.a * m_Alpha);
}

const AtlasRegion& Painter::RegionOf(const Sprite& sprite, float spriteScale) const {
    const Vec2 size = sprite.Size();
    const float longest = std::max({size.x, size.y, 1.0f});
    const bool isSmall = longest * m_Renderer.PixelScale() < kSmallSpritePixels;
    // A small sprite at its native size asks for 1.4 / 1.25 = 1.12 and so gets level 1 instead of
    // 0. Grey is passed on because Shade greys only the tint, not the picture.
    return m_Renderer.PictureOf(sprite, DetailLevel(spriteScale * (isSmall ? kOversampling : 1)), m_Grey);
}

void Painter::DrawQuad(const AtlasRegion* region, const Rect& rect, Color color, const Rect& uv) const {
    color = Shade(color);
    // The corners go round the rectangle from the bottom left, in the same order for position and
    // uv.
    const auto corner = [&](Vec2 at) { return Vertex{m_ToPixels(rect.At(at)), uv.At(at), color}; };
    m_Renderer.GetBatcher().Add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, m_Clip,
                                region);
}

void Painter::FillRect(const Rect& rect, Color color) const { DrawQuad(nullptr, rect, color); }

void Painter::DrawSprite(const Sprite& sprite, const Rect& rect, Color color) const {
    if (!sprite || !IsVisible(rect)) return;
    const Vec2 size = sprite.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The geometric mean of both stretches: 100 x 100 drawn over 200 x 50 counts as 1. The
    // absolute value allows for a mirrored rectangle.
    const float stretch = std::sqrt(std::abs(rect.Width() / size.x * rect.Height() / size.y));
    DrawQuad(&RegionOf(sprite, stretch), rect, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) const {
    const Insets border = sprite.Border();
    if (border == Insets{}) return DrawSprite(sprite, rect, color);
    if (rect.Width() <= 0 || rect.Height() <= 0) return;

    // In a rectangle that is too small for them, the corners shrink as a whole and so stay round.
    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    for (const int axis : {0, 1}) {
        // Borders of 20 and 20 in a width of 30 lower the scale to 0.75, so they meet at 15. Both
        // axes share the smallest scale, and an axis without borders is left out, which also
        // avoids dividing by zero.
        if (low[axis] + high[axis] > 0)
            borderScale = std::min(borderScale, rect.Size()[axis] / (low[axis] + high[axis]));
    }
    const Vec2 size = sprite.Size();
    // Each entry holds a column's cut in x and a row's cut in y. Only the positions follow
    // borderScale; the uv cuts stay at the sprite's own borders.
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
    const std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{low.x / size.x, low.y / size.y},
                                 Vec2{1 - high.x / size.x, 1 - high.y / size.y}, Vec2{1, 1}};
    const AtlasRegion& region = RegionOf(sprite, borderScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            // A side without a border, or a middle squeezed to nothing, leaves an empty piece.
            if (piece.Width() <= 0 || piece.Height() <= 0) continue;
            DrawQuad(&region, piece, color, {{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}});
        }
    }
}

void Painter::DrawMesh(const Sprite& sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                       float spriteScale) const {
    const AtlasRegion* region = sprite ? &RegionOf(sprite, spriteScale) : nullptr;
    const auto corner = [&](size_t at) {
        const Vertex& vertex = vertices[indices[at]];
        // Clamped because the sprite shares the atlas with others, which a uv beyond its edge
        // would reach.
        return Vertex{m_ToPixels(vertex.position), {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}, Shade(vertex.color)};
    };
    // One or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        m_Renderer.GetBatcher().Add(std::array{corner(i), corner(i + 1), corner(i + 2)}, m_Clip, region);
    }
}

void Painter::DrawGlyph(const Glyph& glyph, Vec2 pen, float fontSize, Color color, float outline) const {
    // Each level doubles the size: 40 at level 1 is drawn at 80. The outline goes over in ems, and
    // the region's box comes back in ems, hence the factor fontSize below.
    const AtlasRegion& region = m_Renderer.GlyphOf(glyph, std::ldexp(fontSize, DetailLevel(1)), outline / fontSize);
    DrawQuad(&region, {pen + region.box.min * fontSize, pen + region.box.max * fontSize}, color);
}
