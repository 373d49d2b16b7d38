/*
 * Clips a frame's polygons, cuts them into triangles and leaves out pixels that a later opaque
 * rectangle paints over. Add stores the corners, with a cover for a shape that hides enough whole
 * pixels. Submit walks the shapes in painting order; DrawUncovered splits each one around the
 * covers of later shapes, and DrawPart cuts the corners to what remains and appends triangles to
 * the batch. Flush sends the batch with its page, so it has to run before m_BatchPage changes and
 * once more at the end.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

/// Filling fewer pixels than this costs less than the triangles that would leave them out.
constexpr float kPixelsWorthCutting = 1500;

/// A quadrilateral gains at most one corner from each side of a clip rectangle.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

/// Keeps the part on the `side` (1 or -1) of a line across an axis.
Polygon Cut(const Polygon& polygon, int axis, float line, float side) {
    // A corner exactly on the line is kept. The crossing goes in after the side's start corner,
    // which preserves the order around the outline that DrawPart needs. An empty polygon stays
    // empty.
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDistance = (from.position[axis] - line) * side;
        const float toDistance = (to.position[axis] - line) * side;
        if (fromDistance >= 0) kept.Add(from);
        if ((fromDistance >= 0) == (toDistance >= 0)) continue;
        // Two polygons that share an edge walk it in opposite directions. Both must cross the line at the very same
        // point, or the pixels along the edge are painted twice or not at all.
        const bool isForwards = std::pair(from.position.x, from.position.y) < std::pair(to.position.x, to.position.y);
        const auto [start, startDistance, end, endDistance] = isForwards
                                                                  ? std::tuple(from, fromDistance, to, toDistance)
                                                                  : std::tuple(to, toDistance, from, fromDistance);
        // One distance is negative and the other is not, so the divisor cannot be zero. Distances
        // of 2 and -6 give 2 / 8, a quarter of the way.
        const float t = startDistance / (startDistance - endDistance);
        kept.Add({Lerp(start.position, end.position, t), Lerp(start.uv, end.uv, t), Lerp(start.color, end.color, t)});
    }
    return kept;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// Each side is held at zero separately, as two negative sides would otherwise multiply to a
// positive area.
float AreaOf(const Rect& rect) { return std::max(rect.Width(), 0.0f) * std::max(rect.Height(), 0.0f); }

Rect BoundsOf(std::span<const Vertex> corners) {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
    return bounds;
}

/// The whole pixels inside `area` that a shape hides. Only an upright rectangle hides any.
Rect OpaquePixels(std::span<const Vertex> corners, const Rect& area, const AtlasRegion* region) {
    if (corners.size() != 4 || corners[0].color.a < 1) return {};
    if (corners[0].position.y != corners[1].position.y || corners[1].position.x != corners[2].position.x) return {};
    Rect opaque = area;
    if (region) {
        const Rect uv{corners[0].uv, corners[2].uv};
        const Rect solid = uv.Intersection(region->solid);
        if (AreaOf(solid) <= 0) return {};
        const auto toPixels = [&](Vec2 at) {
            const Vec2 fraction{(at.x - uv.min.x) / uv.Width(), (at.y - uv.min.y) / uv.Height()};
            return Rect{corners[0].position, corners[2].position}.At(fraction);
        };
        // Starting from one point and including the other puts the corners in order even where the
        // picture's vertical axis runs against that of the pixels.
        opaque = area.Intersection(Rect{toPixels(solid.min), toPixels(solid.min)}.Including(toPixels(solid.max)));
    }
    // Inwards, but not for the sake of a rounding error.
    constexpr float kSlack = 0.25f;
    // With the slack, a left edge at 10.2 still counts from pixel 10, while one at 10.3 starts at
    // 11.
    return {{std::ceil(opaque.min.x - kSlack), std::ceil(opaque.min.y - kSlack)},
            {std::floor(opaque.max.x + kSlack), std::floor(opaque.max.y + kSlack)}};
}

}  // namespace

void Batcher::Add(std::span<const Vertex> corners, const Rect& clip, const AtlasRegion* region) {
    const Rect area = BoundsOf(corners).Intersection(clip);
    if (AreaOf(area) <= 0) return;
    if (AreaOf(area) >= kPixelsWorthCutting) {
        const Rect opaque = OpaquePixels(corners, area, region);
        // The cover takes the index that its own shape is about to get, so it must be added before
        // the shape. This also keeps m_Covers sorted by shape.
        if (AreaOf(opaque) >= kPixelsWorthCutting) m_Covers.push_back({m_Shapes.size(), opaque});
    }
    m_Shapes.push_back({m_Corners.size(), corners.size(), area, region});
    m_Corners.insert(m_Corners.end(), corners.begin(), corners.end());
}

int Batcher::Submit() {
    m_BatchPage = 0;
    m_Drawn.clear();
    std::span<const Cover> above = m_Covers;
    for (size_t i = 0; i < m_Shapes.size(); ++i) {
        // Drops a shape's own cover on reaching it, so that only later shapes hide it. With covers
        // from shapes 2 and 5, shape 2 is tested against that of 5 alone.
        if (!above.empty() && above.front().shape == i) above = above.subspan(1);
        DrawUncovered(m_Shapes[i], m_Shapes[i].area, above);
    }
    Flush();
    m_Corners.clear();
    m_Shapes.clear();
    m_Covers.clear();
    return std::exchange(m_DrawCalls, 0);
}

bool Batcher::Drew(const AtlasRegion& region) const {
    return std::ranges::find(m_Drawn, std::pair{region.page, region.uv}) != m_Drawn.end();
}

void Batcher::DrawUncovered(const Shape& shape, const Rect& area, std::span<const Cover> covers) {
    Rect hole;
    for (const Cover& cover : covers) {
        const Rect hidden = area.Intersection(cover.area);
        if (hidden == area) return;
        if (AreaOf(hidden) > AreaOf(hole)) hole = hidden;
    }
    if (AreaOf(hole) < kPixelsWorthCutting) return DrawPart(shape, area);

    // The four parts do not overlap, or a translucent shape would be blended twice there. An area
    // of 100 by 100 with a hole from (20, 30) to (80, 90) leaves parts of 3000, 1200, 1200 and
    // 1000 pixels.
    const std::array<Rect, 4> around{{{area.min, {area.max.x, hole.min.y}},
                                      {{area.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                                      {{hole.max.x, hole.min.y}, {area.max.x, hole.max.y}},
                                      {{area.min.x, hole.max.y}, area.max}}};
    for (const Rect& part : around) {
        // Another cover may hide more of the part. The recursion ends because each split takes
        // away at least kPixelsWorthCutting pixels.
        if (AreaOf(part) > 0) DrawUncovered(shape, part, covers);
    }
}

void Batcher::DrawPart(const Shape& shape, const Rect& area) {
    if (shape.region && shape.region->IsBlank()) return;
    const auto corners = std::span(m_Corners).subspan(shape.first, shape.count);
    const Rect bounds = BoundsOf(corners);
    Polygon polygon;
    for (const Vertex& corner : corners) polygon.Add(corner);
    for (const int axis : {0, 1}) {
        if (bounds.min[axis] < area.min[axis]) polygon = Cut(polygon, axis, area.min[axis], 1);
        if (bounds.max[axis] > area.max[axis]) polygon = Cut(polygon, axis, area.max[axis], -1);
    }

    // A shape without a region joins whichever batch is open, since kWhite is white on every page.
    if (shape.region && shape.region->page != m_BatchPage) {
        Flush();
        m_BatchPage = shape.region->page;
    }
    if (shape.region && polygon.count >= 3) {
        const std::pair drawn{shape.region->page, shape.region->uv};
        if (m_Drawn.empty() || m_Drawn.back() != drawn) m_Drawn.push_back(drawn);
    }
    // Fans out from corner 0, as the outline is convex: five corners give the triangles 0 1 2, 0 2
    // 3 and 0 3 4.
    for (size_t i = 2; i < polygon.count; ++i) {
        for (const size_t index : {size_t{0}, i - 1, i}) {
            const auto& [position, uv, color] = polygon.corners[index];
            m_Batch.push_back({position,
                               {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                               shape.region ? shape.region->uv.At(uv) : Atlas::kWhite});
        }
    }
}

void Batcher::Flush() {
    if (m_Batch.empty()) return;
    m_Device.DrawTriangles(m_BatchPage, m_Batch);
    m_Batch.clear();
    ++m_DrawCalls;
}
