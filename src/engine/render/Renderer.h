#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"

/// Draws the scene on a device, and keeps the pictures that this takes in an atlas.
class Renderer {
public:
    explicit Renderer(RenderDevice& device) : m_Atlas(device), m_Batcher(device) {}

    /// The pixels, counted from the top left, that show the 1080 x 1920 screen.
    void SetViewport(const Rect& viewport);
    void DrawScene();
    /// In the last frame.
    int DrawCalls() const { return m_DrawCalls; }

    // For painters.
    Atlas& GetAtlas() { return m_Atlas; }
    /// Pixels to one canvas unit.
    float PixelScale() const { return m_Viewport.Height() / 1920; }
    Batcher& GetBatcher() { return m_Batcher; }

private:
    void LimitAtlas();

    Atlas m_Atlas;
    Batcher m_Batcher;
    Rect m_Viewport;
    int m_DrawCalls = 0;
    int m_PageBudget = 0;
};
