/*
 * Draws a sprite or a flat colour, whole or filled in part. Draw settles the rectangle and clips
 * the painter to the fill, then DrawBody picks between flat colour, tiles and slices and lays the
 * stripes on top. A partial radial fill is a mesh of its own that goes around DrawBody, so it has
 * neither tiles, slices nor stripes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(Image);

namespace {

constexpr float kStripePeriod = 56;
constexpr float kStripeSpeed = 140;
constexpr Color kStripeColor{1, 1, 1, 0.22f};

Rect FitInside(const Rect& rect, Vec2 size) {
    // An empty size has no aspect to keep and would divide by zero.
    if (size.x <= 0 || size.y <= 0) return rect;
    const Vec2 half = size * std::min(rect.Width() / size.x, rect.Height() / size.y) / 2;
    return {rect.Center() - half, rect.Center() + half};
}

}  // namespace

void Image::SetNativeSize() {
    if (m_Sprite) m_Node->SetSize(m_Sprite.Size());
}

void Image::Load(Properties& properties) {
    Graphic::Load(properties);
    properties.Read("sprite", m_Sprite);
    properties.Read("solid", m_Solid);
    properties.Read("fill", m_Fill, {"none", "horizontal", "vertical", "radial", "bar"});
    properties.Read("fillAmount", m_FillAmount);
    properties.Read("preserveAspect", m_PreserveAspect);
    properties.Read("tiled", m_Tiled);
    properties.Read("borderScale", m_BorderScale);
    // Comes after the sprite is read, as its size is needed. A node whose anchors lie apart is
    // left alone even with a zero size delta.
    if (m_Node->SizeDelta() == Vec2{} && m_Node->AnchorMin() == m_Node->AnchorMax()) SetNativeSize();
}

void Image::Draw(const Painter& painter) {
    if (m_Color.a <= 0 || (!Shown() && !m_Solid) || (m_Fill != Fill::None && m_FillAmount <= 0)) return;
    Rect rect = m_Node->LocalRect();
    if (m_PreserveAspect && Shown()) rect = FitInside(rect, Shown().Size());

    // Load does not clamp the amount, so 1 or more counts as full here, whatever the method.
    switch (m_FillAmount < 1 ? m_Fill : Fill::None) {
        case Fill::None: return DrawBody(painter, rect);
        // Only the clip shrinks. The body keeps its full rectangle, so at 0.3 the left 30% of the
        // picture shows, unsqueezed.
        case Fill::Horizontal: return DrawBody(painter.Clipped({rect.min, rect.At({m_FillAmount, 1})}), rect);
        case Fill::Vertical: return DrawBody(painter.Clipped({rect.min, rect.At({1, m_FillAmount})}), rect);
        case Fill::Radial: return DrawRadial(painter, rect);
        case Fill::Bar: break;
    }
    // A bar that is shorter than its two round ends is cut off rather than squeezed.
    const Rect filled{rect.min, rect.At({m_FillAmount, 1})};
    const Insets border = Shown() ? Shown().Border() : Insets{};
    // With borders of 20 on both sides and a width of 200, an amount of 0.5 draws a body 100 wide,
    // while 0.1 draws one 40 wide and clips it at 20.
    const float shortest = std::min((border.left + border.right) * m_BorderScale, rect.Width());
    DrawBody(painter.Clipped(filled), filled.Including(rect.min + Vec2{shortest, 0}));
}

void Image::DrawBody(const Painter& painter, const Rect& rect) const {
    if (!Shown()) {
        painter.FillRect(rect, m_Color);
    } else if (m_Tiled) {
        DrawTiled(painter, rect);
    } else {
        painter.DrawSliced(Shown(), rect, m_Color, m_BorderScale);
    }
    if (m_Material == Material::Stripes) DrawStripes(painter, rect);
}

void Image::DrawTiled(const Painter& painter, const Rect& rect) const {
    const Vec2 tile = Shown().Size();
    // A tile of no size would keep the loops below from ever advancing.
    if (tile.x < 1 || tile.y < 1) return;
    const Painter clipped = painter.Clipped(rect);
    for (float y = rect.min.y; y < rect.max.y; y += tile.y) {
        for (float x = rect.min.x; x < rect.max.x; x += tile.x) {
            clipped.DrawSprite(Shown(), {{x, y}, Vec2{x, y} + tile}, m_Color);
        }
    }
}

void Image::DrawRadial(const Painter& painter, const Rect& rect) const {
    constexpr float kStepDegrees = 45;  // so that the fan has a vertex in each corner
    std::vector<Vertex> vertices{{rect.Center(), {0.5f, 0.5f}, m_Color}};
    std::vector<int> indices;
    const float sweep = 360 * m_FillAmount;
    // Runs until a vertex lies on the end of the sweep: 100 degrees gives rim vertices at 0, 45,
    // 90 and 100.
    for (int step = 0; (step - 1) * kStepDegrees < sweep; ++step) {
        const float angle = std::min(step * kStepDegrees, sweep) * kDegreesToRadians;
        const Vec2 direction{std::sin(angle), std::cos(angle)};
        // Dividing by the larger component pushes the direction out to the edge of the unit
        // square: 45 degrees gives the corner (1, 1).
        const Vec2 uv = Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        vertices.push_back({rect.At(uv), uv, m_Color});
        if (step > 0) indices.insert(indices.end(), {0, step, step + 1});
    }
    painter.DrawMesh(Shown(), vertices, indices, Shown() ? rect.Width() / Shown().Size().x : 1);
}

void Image::DrawStripes(const Painter& painter, const Rect& rect) const {
    const Vec2 inset{rect.Height() / 4, rect.Height() / 12};  // clear of a bar's round ends and its outline
    const Rect area{rect.min + inset, rect.max - inset};
    const Painter clipped = painter.Clipped(area);
    const float slant = area.Height() / 2;
    const float phase = static_cast<float>(std::fmod(Time::SinceStart() * kStripeSpeed, kStripePeriod));
    // The phase wraps after one period, where the pattern repeats, so the jump does not show.
    // Starting a slant and a period early keeps the left edge covered at any phase.
    for (float x = area.min.x - slant - kStripePeriod + phase; x < area.max.x; x += kStripePeriod) {
        const Affine shear{{kStripePeriod / 2, 0}, {slant, area.Height()}, {x, area.min.y}};
        clipped.Transformed(shear).FillRect({{0, 0}, {1, 1}}, kStripeColor);
    }
}
