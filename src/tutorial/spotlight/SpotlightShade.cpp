/*
 * Paints the shade and its glowing rim as two meshes built from rounded contours around one box.
 * SetHole stores the box and margin, Update advances the pulse, and Draw reads them to choose
 * contour distances and colours. AddContour gives each contour the same number of vertices, which
 * lets DrawBands join neighbours by index alone.
 */
#include "tutorial/spotlight/SpotlightShade.h"

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Properties.h"

REGISTER_COMPONENT(SpotlightShade);

namespace {

constexpr float kCornerRadius = 22;
constexpr int kPointsPerCorner = 9;
constexpr int kPointsPerContour = 4 * kPointsPerCorner;
constexpr float kPulseSeconds = 1.2f;

/// A line around the hole, at one distance from it.
struct Contour {
    float distance;
    Color color;
};

void AddContour(std::vector<Vertex>& vertices, const Rect& box, const Contour& contour) {
    constexpr Vec2 kCorners[] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // The corner circles must fit in the box: one 30 wide and 100 high gets a radius of 15, not
    // 22.
    const float radius = std::min({kCornerRadius, box.Width() / 2, box.Height() / 2});
    const Rect centres{box.min + Vec2{radius, radius}, box.max - Vec2{radius, radius}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int point = 0; point < kPointsPerCorner; ++point) {
            // Dividing by 8 puts points on both ends of each quarter turn, so the straight sides
            // run between corners.
            const float angle = (corner + point / (kPointsPerCorner - 1.0f)) * 90 * kDegreesToRadians;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            vertices.push_back(
                {centres.At(kCorners[corner]) + outwards * (radius + contour.distance), {}, contour.color});
        }
    }
}

/// Fills the space between each contour and the next, blending their colours.
void DrawBands(const Painter& painter, const Rect& box, std::initializer_list<Contour> contours) {
    std::vector<Vertex> vertices;
    for (const Contour& contour : contours) AddContour(vertices, box, contour);

    std::vector<int> indices;
    for (int inner = 0; inner + kPointsPerContour < std::ssize(vertices); ++inner) {
        // The last point of a contour joins its first: with 36 points, 35 goes to 0 and 71 to 36.
        const int next = inner - inner % kPointsPerContour + (inner + 1) % kPointsPerContour;
        indices.insert(indices.end(), {inner, next, next + kPointsPerContour,  //
                                       inner, next + kPointsPerContour, inner + kPointsPerContour});
    }
    painter.DrawMesh({}, vertices, indices);
}

}  // namespace

void SpotlightShade::SetHole(const Rect& box, float margin) {
    m_Box = box;
    m_Margin = margin;
}

void SpotlightShade::Load(Properties& properties) {
    Graphic::Load(properties);
    properties.Read("rimColor", m_RimColor);
}

void SpotlightShade::Update() { m_Phase = std::fmod(m_Phase + Time::DeltaTime() / kPulseSeconds, 1.0f); }

void SpotlightShade::Draw(const Painter& painter) {
    const Rect area = m_Node->LocalRect();
    const Painter clipped = painter.Clipped(area);
    const float edge = m_Margin + 6;
    // The diagonal takes the outer contour past the node's corners while the box lies in the node;
    // clipping cuts off the rest.
    const float beyondCorners = edge + area.Size().Length();
    DrawBands(clipped, m_Box, {{edge, m_Color.WithAlpha(0)}, {edge + 22, m_Color}, {beyondCorners, m_Color}});

    // The rim fades in ahead of the shade: at an alpha of 0.4 it already has 0.6.
    const Color rim = m_RimColor.WithAlpha(Clamp01(m_Color.a * 1.5f));
    const Color clear = rim.WithAlpha(0);
    // Swings between 14 and 38, so it stays beyond the contour at 9 and the bands keep their
    // order.
    const float glow = 26 + 12 * std::sin(m_Phase * 360 * kDegreesToRadians);
    DrawBands(
        clipped, m_Box,
        {{edge, clear}, {edge + 2, rim}, {edge + 7, rim}, {edge + 9, rim.WithAlpha(rim.a / 2)}, {edge + glow, clear}});
}
