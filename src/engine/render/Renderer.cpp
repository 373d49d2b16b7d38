#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Graphic.h"

namespace {

/// How many pages the atlas may grow by, over what the first screen needed, before it reuses the least used ones.
constexpr int kSparePages = 3;
/// Rasterising a large picture takes one core for a few frames, so two can serve the pictures of a panel.
constexpr int kPictureThreads = 2;
/// The largest picture that a streaming renderer rasterises in a frame, a few milliseconds of work at most. A larger
/// one is rasterised on another thread.
constexpr float kMostPixelsInFrame = 256 * 256;
/// What a streaming renderer spends of a frame on rasterising, after which it rasterises in full only pictures of this
/// many pixels, which cost little more than parsing.
constexpr std::chrono::milliseconds kRasterizingInFrame{8};
constexpr float kFewPixels = 64 * 64;

Atlas::Key KeyOf(const Sprite& sprite, int level, bool grey) {
    return {sprite.Id(), (level + Renderer::kMaxDetailLevel) * 2 + grey};
}

void MakeGrey(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        std::fill_n(pixel, 3, static_cast<uint8_t>(Luminance(pixel[0], pixel[1], pixel[2])));
    }
}

/// Runs on any thread, once the sprite's size has been read.
Bitmap Draw(const Sprite& sprite, float scale, bool grey) {
    Bitmap bitmap = sprite.Rasterize(scale);
    if (grey) MakeGrey(bitmap);
    return bitmap;
}

}  // namespace

Renderer::Renderer(RenderDevice& device, bool streams) : m_Atlas(device), m_Batcher(device) {
    if (streams) m_Pictures = std::make_unique<PictureQueue>(kPictureThreads);
}

void Renderer::SetViewport(const Rect& viewport) {
    if (m_IsAtlasLimited && viewport.Size() != m_Viewport.Size()) {
        m_Atlas.Clear();
        if (m_Pictures) m_Pictures->Clear();
        m_Atlas.LimitPages(std::numeric_limits<int>::max());
        m_IsAtlasLimited = false;
    }
    m_Viewport = viewport;
}

void Renderer::DrawScene() {
    m_Rasterizing = {};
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
    m_DrawCalls = m_Batcher.Submit();
    AddReadyPictures();
    if (!std::exchange(m_IsAtlasLimited, true)) m_Atlas.LimitPages(m_Atlas.PageCount() + kSparePages);
    m_Atlas.EndFrame();
}

const AtlasRegion& Renderer::PictureOf(const Sprite& sprite, int level, bool grey) {
    const Atlas::Key key = KeyOf(sprite, level, grey);
    if (const AtlasRegion* region = m_Atlas.Find(key)) return *region;
    if (!m_Pictures) return Rasterized(sprite, level, grey);

    const auto pixels = [&](int at) { return sprite.Size().x * sprite.Size().y * std::pow(ScaleOf(sprite, at), 2.0f); };
    const float most = m_Rasterizing < kRasterizingInFrame ? kMostPixelsInFrame : kFewPixels;
    if (pixels(level) <= most) return Rasterized(sprite, level, grey);
    const float scale = ScaleOf(sprite, level);
    m_Pictures->Ask(
        key, [sprite, scale, grey] { return Draw(sprite, scale, grey); }, sprite.Size() * scale);
    if (const AtlasRegion* standIn = StandIn(sprite, level, grey)) return *standIn;
    int lower = level;
    while (lower > -kMaxDetailLevel && pixels(lower) > most) --lower;
    return Rasterized(sprite, lower, grey);
}

const AtlasRegion& Renderer::Rasterized(const Sprite& sprite, int level, bool grey) {
    const auto start = std::chrono::steady_clock::now();
    const float scale = ScaleOf(sprite, level);
    AtlasRegion& region = m_Atlas.Add(KeyOf(sprite, level, grey), Draw(sprite, scale, grey), sprite.Size() * scale);
    m_Rasterizing += std::chrono::steady_clock::now() - start;
    return region;
}

const AtlasRegion* Renderer::StandIn(const Sprite& sprite, int level, bool grey) {
    for (int distance = 1; distance <= 2 * kMaxDetailLevel; ++distance) {
        for (const int other : {level + distance, level - distance}) {
            if (std::abs(other) > kMaxDetailLevel) continue;
            if (const AtlasRegion* region = m_Atlas.Find(KeyOf(sprite, other, grey))) return region;
        }
    }
    return nullptr;
}

float Renderer::ScaleOf(const Sprite& sprite, int level) const {
    const float longest = std::max({sprite.Size().x, sprite.Size().y, 1.0f});
    return std::min(std::ldexp(PixelScale(), level), Atlas::kMaxSide / longest);
}

void Renderer::AddReadyPictures() {
    if (!m_Pictures) return;
    for (const PictureQueue::Picture& picture : m_Pictures->TakeReady()) {
        if (!m_Atlas.Find(picture.key)) m_Atlas.Add(picture.key, picture.bitmap, picture.extent);
    }
}
