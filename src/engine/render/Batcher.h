#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

/// Collects a frame's polygons and sends a device the parts of them that show, in as few calls as the atlas's pages
/// allow. Masks are cut on the processor, so they do not end a batch. So is whatever an opaque rectangle will hide,
/// since without a graphics card nearly all of a frame's time goes into filling pixels.
class Batcher {
public:
    explicit Batcher(RenderDevice& device) : m_Device(device) {}

    /// Adds a triangle, or a parallelogram of one colour, in pixels. Without a region it is plain colour; a region
    /// must stay until Submit, and one that is blank then draws nothing.
    void Add(std::span<const Vertex> corners, const Rect& clip, const AtlasRegion* region);
    /// Draws everything that was added, in that order, and gives the number of draw calls.
    int Submit();
    /// Whether the last Submit sent the device any part of the picture. One that opaque rectangles hid throughout,
    /// or that was blank, was not drawn.
    bool Drew(const AtlasRegion& region) const;

private:
    struct Shape {
        /// In m_Corners.
        size_t first;
        size_t count;
        /// Its bounds, within its mask.
        Rect area;
        const AtlasRegion* region;
    };

    /// Whole pixels that a shape paints over completely.
    struct Cover {
        size_t shape;
        Rect area;
    };

    void DrawUncovered(const Shape& shape, const Rect& area, std::span<const Cover> covers);
    void DrawPart(const Shape& shape, const Rect& area);
    void Flush();

    RenderDevice& m_Device;
    std::vector<Vertex> m_Corners;
    std::vector<Shape> m_Shapes;
    std::vector<Cover> m_Covers;
    std::vector<DeviceVertex> m_Batch;
    int m_BatchPage = 0;
    int m_DrawCalls = 0;
    /// Where the pictures that the last Submit drew from lie, by page and uv, as their regions may not outlast it.
    std::vector<std::pair<int, Rect>> m_Drawn;
};
