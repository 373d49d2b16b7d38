#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Fonts.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"

namespace {

/// How many pages the atlas may grow by, over what the first screen needed, before it reuses the least used ones.
constexpr int kSparePages = 3;
/// The threads that rasterise the pictures that a frame shows in full, beside the frame's own once it has drawn.
int FramePictureThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 1, 3); }
/// The largest picture that a streaming renderer rasterises in a frame, a few milliseconds of work at most. A larger
/// one is rasterised on another thread.
constexpr float kMostPixelsInFrame = 256 * 256;
/// What a streaming renderer spends of a frame on rasterising, on all its threads, after which it rasterises in full
/// only pictures of this many pixels, which cost little more than parsing.
constexpr std::chrono::milliseconds kRasterizingInFrame{8};
constexpr float kFewPixels = 64 * 64;
/// What a streaming renderer spends of a frame on rasterising, its own pictures included, before it prepares no more
/// of what Warming holds. A loading screen's frames leave most of their time over.
constexpr std::chrono::milliseconds kWarmingInFrame{5};
/// A streaming renderer adds the atlas's next page once no picture has been added for this long, in seconds of the
/// frame clock, so that an opening is seldom the frame that pays for a page.
constexpr double kQuietSeconds = 1;
/// Glyphs are rasterised larger than they show, which keeps them crisp between pixels.
constexpr float kGlyphOversampling = 1.4f;
constexpr int kMaxGlyphPixels = 256;
constexpr uint64_t kGlyphKey = uint64_t{1} << 63;

Atlas::Key KeyOf(const Sprite& sprite, int level, bool grey) {
    return {sprite.Id(), (level + Renderer::kMaxDetailLevel) * 2 + grey};
}

/// A glyph in steps of four pixels, and its outline in half pixels.
struct GlyphSize {
    int pixels;
    int outlineHalfPixels;

    Atlas::Key KeyOf(const Glyph& glyph) const {
        return {kGlyphKey | uint64_t(glyph.face) << 32 | glyph.code, pixels << 16 | outlineHalfPixels};
    }
};

GlyphSize SizeOf(float shownPixels, float outline) {
    const int pixels = std::clamp(Truncate(std::min(shownPixels * kGlyphOversampling, shownPixels + 12) / 4 + 0.5f) * 4,
                                  8, kMaxGlyphPixels);
    return {pixels, std::min(Truncate(outline * pixels * 2 + 0.5f), pixels)};
}

void MakeGrey(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += 4) {
        uint8_t* pixel = &bitmap.pixels[i];
        std::fill_n(pixel, 3, static_cast<uint8_t>(Luminance(pixel[0], pixel[1], pixel[2])));
    }
}

/// Adds to the atlas a picture that waits, ready, in one of the renderer's stores, and takes it out of the store.
template <class Store>
const AtlasRegion* AddWaiting(Atlas& atlas, Store& store, const Atlas::Key& key) {
    const auto found = store.find(key);
    if (found == store.end()) return nullptr;
    AtlasRegion& region = atlas.Add(key, found->second.bitmap, found->second.extent);
    region.box = found->second.box;
    store.erase(found);
    return &region;
}

/// Runs on any thread, once the sprite's size has been read.
Bitmap Draw(const Sprite& sprite, float scale, bool grey) {
    Bitmap bitmap = sprite.Rasterize(scale);
    if (grey) MakeGrey(bitmap);
    return bitmap;
}

}  // namespace

Renderer::Renderer(RenderDevice& device, bool streams) : m_Atlas(device), m_Batcher(device) {
    if (!streams) return;
    m_Pictures = std::make_unique<PictureQueue>(kPictureThreads);
    m_FramePictures = std::make_unique<FramePictures>(FramePictureThreads());
}

void Renderer::SetViewport(const Rect& viewport) {
    if (viewport.Size() != m_Viewport.Size()) {
        // What is being rasterised is for the old size, even where the atlas has just started afresh at a reset.
        if (m_Pictures) m_Pictures->Clear();
        if (m_IsAtlasLimited) ForgetPages();
    }
    m_Viewport = viewport;
}

void Renderer::ForgetPages() {
    m_Atlas.Clear();
    PrepareAgain();
    m_Atlas.LimitPages(std::numeric_limits<int>::max());
    m_IsAtlasLimited = false;
}

void Renderer::DrawScene() {
    m_Warming = {};
    m_IsWaitingForPictures = false;
    // Before the drawing, since a page that a drawing waits for would hold the upload up until its pixels are filled,
    // and in the last frame, whose pages are on the screen and so are not emptied for it.
    AddReadyPictures();
    m_Atlas.EndFrame();
    if (Scenes::ActiveName() != std::exchange(m_SceneName, Scenes::ActiveName())) {
        ForgetLastScene();
        std::erase_if(m_Prepared, [this](const auto& entry) { return entry.second.frame < m_SceneStart; });
        m_SceneStart = m_Atlas.Frame();
    }
    // Before the drawing, so that the page is ready for the frame that follows a quiet second, drawn in it or not.
    if (m_Pictures && Time::UnscaledSinceStart() - m_LastAddition >= kQuietSeconds) m_Atlas.AddPageAhead();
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
    Warm();
    if (m_FramePictures) m_FramePictures->Place(m_Atlas);
    m_Atlas.EndCarrying();
    m_DrawCalls = m_Batcher.Submit();
    if (!std::exchange(m_IsAtlasLimited, true)) m_Atlas.LimitPages(m_Atlas.PageCount() + kSparePages);
    const int64_t additions = m_Atlas.Additions();
    if (std::exchange(m_Additions, additions) != additions) m_LastAddition = Time::UnscaledSinceStart();
}

const AtlasRegion& Renderer::PictureOf(const Sprite& sprite, int level, bool grey) {
    const Atlas::Key key = KeyOf(sprite, level, grey);
    if (const AtlasRegion* region = Find(key)) return *region;
    if (Warming::IsRecording() && !sprite.Path().empty()) {
        Warming::Note(Warming::Picture{sprite.Path(), level, grey, sprite.Colors()});
    }
    if (!m_Pictures) return Rasterized(sprite, level, grey);

    const auto pixels = [&](int at) { return PixelsOf(sprite, at); };
    const float most = Rasterizing() < kRasterizingInFrame ? kMostPixelsInFrame : kFewPixels;
    if (pixels(level) <= most) return Rasterized(sprite, level, grey);
    const float scale = ScaleOf(sprite, level);
    m_IsWaitingForPictures = true;
    m_Pictures->Ask(
        key, [sprite, scale, grey] { return Draw(sprite, scale, grey); }, sprite.Size() * scale);
    if (const AtlasRegion* standIn = StandIn(sprite, level, grey)) return *standIn;
    int lower = level;
    while (lower > -kMaxDetailLevel && pixels(lower) > most) --lower;
    return Rasterized(sprite, lower, grey);
}

const AtlasRegion& Renderer::Rasterized(const Sprite& sprite, int level, bool grey) {
    const Atlas::Key key = KeyOf(sprite, level, grey);
    const float scale = ScaleOf(sprite, level);
    if (!m_FramePictures) return m_Atlas.Add(key, Draw(sprite, scale, grey), sprite.Size() * scale);
    return m_FramePictures->Ask(
        key, [sprite, scale, grey] { return Draw(sprite, scale, grey); }, sprite.Size() * scale,
        PixelsOf(sprite, level));
}

std::chrono::steady_clock::duration Renderer::Rasterizing() const {
    return m_Warming + (m_FramePictures ? m_FramePictures->Expected() : std::chrono::steady_clock::duration{});
}

const AtlasRegion* Renderer::StandIn(const Sprite& sprite, int level, bool grey) {
    for (int distance = 1; distance <= 2 * kMaxDetailLevel; ++distance) {
        for (const int other : {level + distance, level - distance}) {
            if (std::abs(other) > kMaxDetailLevel) continue;
            if (const AtlasRegion* region = Find(KeyOf(sprite, other, grey))) return region;
        }
    }
    return nullptr;
}

const AtlasRegion& Renderer::GlyphOf(const Glyph& glyph, float size, float outline) {
    const GlyphSize glyphSize = SizeOf(size * PixelScale(), outline);
    const Atlas::Key key = glyphSize.KeyOf(glyph);
    if (const AtlasRegion* region = Find(key)) return *region;
    if (Warming::IsRecording()) {
        std::string character;
        Strings::AppendCharacter(character, glyph.code);
        Warming::Note(Warming::Glyphs{character, size, outline});
    }
    const Fonts::Picture picture = Fonts::Rasterize(glyph, glyphSize.pixels, glyphSize.outlineHalfPixels / 2.0f);
    AtlasRegion& added = m_Atlas.Add(key, picture.bitmap, picture.box.Size() * glyphSize.pixels);
    added.box = picture.box;
    return added;
}

const AtlasRegion* Renderer::Find(const Atlas::Key& key) {
    if (const AtlasRegion* region = m_Atlas.Find(key)) return region;
    if (const AtlasRegion* region = m_FramePictures ? m_FramePictures->Find(key) : nullptr) return region;
    if (const AtlasRegion* region = m_Atlas.TakeCarried(key)) return region;
    return AddWaiting(m_Atlas, m_Prepared, key);
}

float Renderer::ScaleOf(const Sprite& sprite, int level) const {
    const float longest = std::max({sprite.Size().x, sprite.Size().y, 1.0f});
    return std::min(std::ldexp(PixelScale(), level), Atlas::kMaxSide / longest);
}

float Renderer::PixelsOf(const Sprite& sprite, int level) const {
    return sprite.Size().x * sprite.Size().y * std::pow(ScaleOf(sprite, level), 2.0f);
}

void Renderer::Warm() {
    if (!m_Pictures) return;
    const auto start = std::chrono::steady_clock::now();
    while (Rasterizing() < kWarmingInFrame) {
        const std::optional<Warming::Item> item = Warming::Take();
        if (!item) return;
        std::visit([this](const auto& each) { Warm(each); }, *item);
        m_Warming = std::chrono::steady_clock::now() - start;
    }
}

void Renderer::Warm(const Warming::Picture& picture) {
    const Sprite sprite = Sprite::Load(picture.path).Recolored(picture.colors);
    if (!sprite) return;
    // A large picture is rasterised on another thread once it shows, and what stands in for it until then is ready.
    int level = picture.level;
    while (level > -kMaxDetailLevel && PixelsOf(sprite, level) > kMostPixelsInFrame) --level;
    const Atlas::Key key = KeyOf(sprite, level, picture.grey);
    if (m_Atlas.Find(key) || m_Prepared.contains(key)) return;
    const float scale = ScaleOf(sprite, level);
    m_Prepared[key] = {Draw(sprite, scale, picture.grey), sprite.Size() * scale, {}, m_Atlas.Frame(), picture};
}

void Renderer::Warm(const Warming::Glyphs& glyphs) {
    const GlyphSize size = SizeOf(glyphs.fontSize * PixelScale(), glyphs.outline);
    for (std::string_view rest = glyphs.characters; !rest.empty();) {
        const Glyph& glyph = Fonts::Find(Strings::TakeCharacter(rest));
        const Atlas::Key key = size.KeyOf(glyph);
        if (m_Atlas.Find(key) || m_Prepared.contains(key)) continue;
        Fonts::Picture picture = Fonts::Rasterize(glyph, size.pixels, size.outlineHalfPixels / 2.0f);
        m_Prepared[key] = {std::move(picture.bitmap), picture.box.Size() * size.pixels, picture.box, m_Atlas.Frame(),
                           glyphs};
    }
}

void Renderer::PrepareAgain() {
    std::vector<const Prepared*> prepared;
    for (const auto& [key, each] : m_Prepared) prepared.push_back(&each);
    std::ranges::stable_sort(prepared, {}, &Prepared::frame);
    std::vector<Warming::Item> items;
    for (const Prepared* each : prepared) {
        if (std::ranges::find(items, each->item) == items.end()) items.push_back(each->item);
    }
    m_Prepared.clear();
    Warming::PrepareAgain(std::move(items));
}

void Renderer::ForgetLastScene() {
    if (!m_Pictures) return m_Atlas.ForgetPictures();
    // What the last frame found but hid under opaque pictures, as the closed door hides the screen behind it, was not
    // seen, and is not worth the wait that reading back costs.
    const auto wasSeen = [this](const Atlas::Key& key, const AtlasRegion& region) {
        return !(key.first & kGlyphKey) && m_Batcher.Drew(region);
    };
    m_Atlas.ForgetPictures(kFewPixels, wasSeen);
}

void Renderer::AddReadyPictures() {
    if (!m_Pictures) return;
    for (const PictureQueue::Picture& picture : m_Pictures->TakeReady()) {
        if (!m_Atlas.Find(picture.key)) m_Atlas.Add(picture.key, picture.bitmap, picture.extent);
    }
}
