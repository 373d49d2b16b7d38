#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// A corner of a triangle, ready to draw: in pixels from the top left, and as a fraction of its atlas page.
struct DeviceVertex {
    Vec2 position;
    std::array<uint8_t, 4> color;
    Vec2 uv;
};

/// Something that draws blended, textured triangles: the window, or a bitmap.
class RenderDevice {
public:
    /// The width and height of an atlas page, in pixels.
    static constexpr int kPageSize = 2048;

    virtual ~RenderDevice() = default;

    /// Adds a page. They are numbered from 0.
    virtual void AddPage() = 0;
    virtual void RemovePages() = 0;
    virtual void Upload(int page, int x, int y, const Bitmap& bitmap) = 0;
    /// The pixels of a rectangle of a page, as they were uploaded. It may take a while, so it is for rare moments.
    virtual Bitmap Download(int page, int x, int y, int width, int height) = 0;
    /// Whether Download can read the page back at all, so that nothing is tried on one that it cannot.
    virtual bool CanDownload(int /*page*/) const { return true; }
    /// Three vertices to a triangle.
    virtual void DrawTriangles(int page, std::span<const DeviceVertex> vertices) = 0;
};
