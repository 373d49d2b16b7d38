#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/FramePictures.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Warming.h"

class Sprite;
struct Glyph;

/// Draws the scene on a device, and keeps the pictures that this takes in an atlas.
class Renderer {
public:
    /// Detail levels run from -3 to 3: a sprite at level L is rasterised at 2^L times the window's scale.
    static constexpr int kMaxDetailLevel = 3;
    /// Rasterising a large picture takes one core for a few frames, so two threads can serve the pictures of a panel.
    static constexpr int kPictureThreads = 2;

    /// A renderer that `streams` rasterises large pictures on other threads, and spends only a few milliseconds of
    /// each frame on the others, which a few threads rasterise while the frame draws, so that no frame waits long for
    /// its pictures. Until a picture is ready, another detail level of it stands in: one that the atlas holds, or else
    /// a small one rasterised in the same frame. With the time that a frame leaves over it prepares what Warming holds,
    /// and keeps it until it is first drawn. One that does not stream draws every picture in full at once, as a screen
    /// capture must, and prepares nothing. One that streams also adds the atlas's next page ahead, in the first frame
    /// after a second in which no picture was added.
    explicit Renderer(RenderDevice& device, bool streams = false);

    /// The pixels, counted from the top left, that show the 1080 x 1920 screen. Once a frame has been drawn, a new size
    /// starts the atlas afresh, and what was prepared is prepared again at that size.
    void SetViewport(const Rect& viewport);
    /// Starts the atlas afresh, as a new size does, and prepares again what was prepared: for when the device has
    /// dropped what its pages held, as a renderer may at a reset.
    void ForgetPages();
    /// After a change of scene the atlas forgets the pictures of the last one, which would scatter the new one's over
    /// more pages, and so more draw calls; of what was prepared, only what the last one prepared is kept. One that
    /// streams carries what the last frame drew and did not hide under opaque pictures, but for glyphs and small
    /// pictures, which a frame rasterises at once, and those on pages that the device cannot read back: the new
    /// scene's first frame reads back from the old place what it draws of them, and adds it to the atlas in its own
    /// order, as sharp as it was; the rest is never read, and is dropped at the end of that frame.
    void DrawScene();
    /// In the last frame.
    int DrawCalls() const { return m_DrawCalls; }
    /// Whether the last frame drew a stand-in for a picture that other threads are rasterising, which a frame drawn
    /// once that is ready would show in full. On any thread.
    bool IsWaitingForPictures() const { return m_IsWaitingForPictures; }
    /// Whether a picture that the last frame waited for has been rasterised since, so that a frame drawn now would
    /// show it in full. On any thread.
    bool HasPicturesReady() const { return m_Pictures && m_Pictures->HasReady(); }
    /// What rasterises the large pictures on other threads; null if the renderer does not stream.
    PictureQueue* Pictures() { return m_Pictures.get(); }

    // For painters.
    Atlas& GetAtlas() { return m_Atlas; }
    /// Pixels to one canvas unit.
    float PixelScale() const { return m_Viewport.Height() / 1920; }
    Batcher& GetBatcher() { return m_Batcher; }
    /// The sprite at a detail level, or what stands in for it. A renderer that streams may fill the region in only
    /// when the frame is drawn, in DrawScene; it stays valid until the next frame asks for a picture.
    const AtlasRegion& PictureOf(const Sprite& sprite, int level, bool grey);
    /// A glyph for a text of `size` canvas units at detail level 0, grown by an outline that is `outline` times the
    /// size. Sizes go in steps of a few pixels, so that texts of similar sizes share their glyphs.
    const AtlasRegion& GlyphOf(const Glyph& glyph, float size, float outline);

private:
    /// A picture rasterised ahead of its first drawing. It waits outside the atlas, where it would take a page.
    struct Prepared {
        Bitmap bitmap;
        Vec2 extent;
        /// For a glyph.
        Rect box;
        /// The atlas's frame.
        int64_t frame = 0;
        /// What it was prepared for.
        Warming::Item item;
    };

    /// The atlas's picture, a prepared or carried one that is added to the atlas now, or one that this frame
    /// rasterises.
    const AtlasRegion* Find(const Atlas::Key& key);
    /// What this frame has spent and will spend on rasterising, on all threads.
    std::chrono::steady_clock::duration Rasterizing() const;
    const AtlasRegion& Rasterized(const Sprite& sprite, int level, bool grey);
    /// The nearest other detail level of the sprite that the atlas holds.
    const AtlasRegion* StandIn(const Sprite& sprite, int level, bool grey);
    float ScaleOf(const Sprite& sprite, int level) const;
    float PixelsOf(const Sprite& sprite, int level) const;
    /// Hands what was prepared back to Warming, ahead of what waits there, for another size.
    void PrepareAgain();
    void AddReadyPictures();
    /// Forgets the last scene's pictures, but carries those that its last frame showed.
    void ForgetLastScene();
    /// Prepares what Warming holds, for as long as the frame has time to spare.
    void Warm();
    void Warm(const Warming::Picture& picture);
    void Warm(const Warming::Glyphs& glyphs);

    Atlas m_Atlas;
    Batcher m_Batcher;
    Rect m_Viewport;
    int m_DrawCalls = 0;
    std::atomic<bool> m_IsWaitingForPictures = false;
    /// The scene of the last frame, and the atlas's frame in which it began.
    std::string m_SceneName;
    int64_t m_SceneStart = 0;
    /// Whether the atlas's pages are limited to what the first screen at this size needed, and a few more.
    bool m_IsAtlasLimited = false;
    /// Both null if the renderer does not stream.
    std::unique_ptr<PictureQueue> m_Pictures;
    std::unique_ptr<FramePictures> m_FramePictures;
    std::map<Atlas::Key, Prepared> m_Prepared;
    /// The atlas's additions at the end of the last frame, and the frame clock's time when they last changed.
    int64_t m_Additions = 0;
    double m_LastAddition = 0;
    /// Spent on preparing what Warming holds in this frame.
    std::chrono::steady_clock::duration m_Warming{};
};
