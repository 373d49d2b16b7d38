#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace {

/// How many pages the atlas may grow by, over what one screen needed, before it starts afresh.
constexpr int kSparePages = 3;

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
    Polygon kept;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vertex& from = polygon.corners[i];
        const Vertex& to = polygon.corners[(i + 1) % polygon.count];
        const float fromDistance = (from.position[axis] - line) * side;
        const float toDistance = (to.position[axis] - line) * side;
        if (fromDistance >= 0) kept.Add(from);
        if ((fromDistance >= 0) == (toDistance >= 0)) continue;
        const float t = fromDistance / (fromDistance - toDistance);
        kept.Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
    return kept;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

}  // namespace

void Renderer::SetViewport(const Rect& viewport) {
    if (m_PageBudget > 0 && viewport.Size() != m_Viewport.Size()) {
        m_Atlas.Clear();
        m_PageBudget = 0;
    }
    m_Viewport = viewport;
}

void Renderer::DrawScene() {
    m_DrawCalls = 0;
    m_BatchPage = 0;
    const Vec2 scale{m_Viewport.Width() / kScreenSize.x, -m_Viewport.Height() / kScreenSize.y};
    const Affine toPixels = Affine::From(m_Viewport.At({0, 1}), 0, scale);

    const Ref<Camera> main = Camera::Main();
    Painter(*this, toPixels, m_Viewport, 1, false)
        .FillRect({{}, kScreenSize}, main ? main->Background() : Camera::kDefaultBackground);

    const DrawOrder order;
    for (const DrawOrder::Item& item : order.Items()) {
        if (item.alpha <= 0) continue;
        Graphic& graphic = *item.graphic;
        const Painter painter(*this, toPixels * item.toScreen, toPixels(item.clip), std::min(item.alpha, 1.0f),
                              graphic.GetMaterial() == Material::Grey);
        Guarded("drawing", [&] {
            if (painter.IsVisible(graphic.Bounds(item.rect))) graphic.Draw(painter);
        });
    }
    Flush();
    LimitAtlas();
}

void Renderer::LimitAtlas() {
    if (m_PageBudget == 0) {
        m_PageBudget = m_Atlas.PageCount() + kSparePages;
    } else if (m_Atlas.PageCount() > m_PageBudget) {
        m_Atlas.Clear();
        m_PageBudget = 0;
    }
}

void Renderer::AddPolygon(std::span<const Vertex> corners, const Rect& clip, const AtlasRegion* region) {
    Polygon polygon;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        polygon.Add(corner);
        bounds = bounds.Including(corner.position);
    }
    if (!bounds.Overlaps(clip)) return;
    for (const int axis : {0, 1}) {
        if (bounds.min[axis] < clip.min[axis]) polygon = Cut(polygon, axis, clip.min[axis], 1);
        if (bounds.max[axis] > clip.max[axis]) polygon = Cut(polygon, axis, clip.max[axis], -1);
    }

    if (region && region->page != m_BatchPage) {
        Flush();
        m_BatchPage = region->page;
    }
    for (size_t i = 2; i < polygon.count; ++i) {
        for (const size_t index : {size_t{0}, i - 1, i}) {
            const auto& [position, uv, color] = polygon.corners[index];
            m_Batch.push_back({position,
                               {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)},
                               region ? region->uv.At(uv) : Atlas::kWhite});
        }
    }
}

void Renderer::Flush() {
    if (m_Batch.empty()) return;
    m_Device.DrawTriangles(m_BatchPage, m_Batch);
    m_Batch.clear();
    ++m_DrawCalls;
}
