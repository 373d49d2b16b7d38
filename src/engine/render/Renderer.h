#pragma once

#include <chrono>
#include <memory>

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/PictureQueue.h"

class Sprite;

/// Draws the scene on a device, and keeps the pictures that this takes in an atlas.
class Renderer {
public:
    /// Detail levels run from -3 to 3: a sprite at level L is rasterised at 2^L times the window's scale.
    static constexpr int kMaxDetailLevel = 3;

    /// A renderer that `streams` rasterises large pictures on other threads, and spends only a few milliseconds of
    /// each frame on the others, so that no frame waits for its pictures. Until a picture is ready, another detail
    /// level of it stands in: one that the atlas holds, or else a small one rasterised at once. One that does not
    /// stream draws every picture in full at once, as a screen capture must.
    explicit Renderer(RenderDevice& device, bool streams = false);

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
    /// The sprite at a detail level, or what stands in for it.
    const AtlasRegion& PictureOf(const Sprite& sprite, int level, bool grey);

private:
    const AtlasRegion& Rasterized(const Sprite& sprite, int level, bool grey);
    /// The nearest other detail level of the sprite that the atlas holds.
    const AtlasRegion* StandIn(const Sprite& sprite, int level, bool grey);
    float ScaleOf(const Sprite& sprite, int level) const;
    void AddReadyPictures();

    Atlas m_Atlas;
    Batcher m_Batcher;
    Rect m_Viewport;
    int m_DrawCalls = 0;
    /// Whether the atlas's pages are limited to what the first screen at this size needed, and a few more.
    bool m_IsAtlasLimited = false;
    /// Null if the renderer does not stream.
    std::unique_ptr<PictureQueue> m_Pictures;
    /// Spent on rasterising in this frame.
    std::chrono::steady_clock::duration m_Rasterizing{};
};
