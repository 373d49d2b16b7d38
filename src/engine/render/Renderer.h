#pragma once

#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"

/// Draws the scene on a device in as few calls as the atlas's pages allow. Masks are cut on the processor, so they
/// do not end a batch.
class Renderer {
public:
    explicit Renderer(RenderDevice& device) : m_Device(device), m_Atlas(device) {}

    /// The pixels, counted from the top left, that show the 1080 x 1920 screen.
    void SetViewport(const Rect& viewport);
    void DrawScene();
    /// In the last frame.
    int DrawCalls() const { return m_DrawCalls; }

    // For painters.
    Atlas& GetAtlas() { return m_Atlas; }
    /// Pixels to one canvas unit.
    float PixelScale() const { return m_Viewport.Height() / 1920; }
    /// Adds a convex polygon of three or four corners, in pixels. Without a region it is plain colour.
    void AddPolygon(std::span<const Vertex> corners, const Rect& clip, const AtlasRegion* region);

private:
    void LimitAtlas();
    void Flush();

    RenderDevice& m_Device;
    Atlas m_Atlas;
    Rect m_Viewport;
    std::vector<DeviceVertex> m_Batch;
    int m_BatchPage = 0;
    int m_DrawCalls = 0;
    int m_PageBudget = 0;
};
