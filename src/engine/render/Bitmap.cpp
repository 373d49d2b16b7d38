/*
 * Decodes, encodes, crops and scales pictures with the help of SDL, while the pixels live in a
 * plain vector. Input passes through a memory stream into a surface, which FromSurface brings into
 * the RGBA layout and copies out. Encoding and scaling instead lay a surface over the bitmap's own
 * pixels with View. Smart pointers own the surfaces and streams, so no SDL call may free them as
 * well. A failed load or encode comes out as an empty bitmap, an empty string or no value.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr int kChannels = 4;
constexpr uint32_t kMaxSide = 8192;
constexpr size_t kMaxFileSize = 64 << 20;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

Stream Reader(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// A surface that shares the bitmap's pixels.
Surface View(const Bitmap& bitmap) {
    // The surface does not own the pixels, so the bitmap must outlive it. Scaled also writes into
    // its new bitmap through such a view.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * kChannels, SDL_PIXELFORMAT_RGBA32));
}

Bitmap Blank(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
}

Bitmap CopyRows(const uint8_t* first, size_t pitch, int width, int height) {
    Bitmap bitmap = Blank(width, height);
    const size_t rowSize = static_cast<size_t>(width) * kChannels;
    // SDL may pad its rows, and a crop has to step over the pixels beside it, so the source
    // advances by pitch but the copy by rowSize.
    for (int y = 0; y < bitmap.height; ++y) std::memcpy(&bitmap.pixels[y * rowSize], first + y * pitch, rowSize);
    return bitmap;
}

Bitmap FromSurface(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};
    return CopyRows(static_cast<const uint8_t*>(surface->pixels), surface->pitch, surface->w, surface->h);
}

/// Gives the clear pixels around each visible one its colour, so that filtering mixes no black into an edge.
void BleedEdges(Bitmap& bitmap) {
    constexpr uint8_t kFaintAlpha = 8;  // below this, rounding has spoilt a pixel's own colour
    const auto at = [&](int x, int y) {
        return &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * kChannels];
    };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Only pixels below kFaintAlpha are written and only the others are read, so a colour
            // spreads by one pixel and no further. Alpha stays as it is, and of several visible
            // neighbours the last in reading order wins.
            if (at(x, y)[3] >= kFaintAlpha) continue;
            for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, bitmap.height); ++nearY) {
                for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, bitmap.width); ++nearX) {
                    if (at(nearX, nearY)[3] >= kFaintAlpha) std::memcpy(at(x, y), at(nearX, nearY), 3);
                }
            }
        }
    }
}

/// A big-endian number; bytes past the end count as zero.
uint32_t NumberAt(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (size_t i = at; i < at + length; ++i) number = number << 8 | (i < bytes.size() ? uint8_t(bytes[i]) : 0);
    return number;
}

/// The longer side that a file's header declares, so that a huge picture is refused before it is allocated.
std::optional<uint32_t> DeclaredSide(std::string_view bytes) {
    // A PNG's header chunk comes first and holds the width at offset 16 and the height at offset
    // 20.
    if (bytes.starts_with(kPngSignature)) return std::max(NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4));
    if (!bytes.starts_with(kJpegSignature)) return std::nullopt;
    // A segment's length counts its own two bytes but not the two of the marker, so a first
    // segment of length 16 puts the next one at 2 + 18 = 20. Past the end NumberAt gives 0, which
    // stops the walk.
    for (size_t at = 2; NumberAt(bytes, at, 1) == 0xFF; at += 2 + NumberAt(bytes, at + 2, 2)) {
        const uint32_t marker = NumberAt(bytes, at + 1, 1);
        const bool startsFrame = marker >= 0xC0 && marker <= 0xC2;
        if (startsFrame) return std::max(NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 7, 2));
    }
    return std::nullopt;
}

/// Runs `save(surface, stream)` into memory. A failure gives no bytes.
template <class Save>
std::string Encode(const Bitmap& bitmap, Save save) {
    constexpr size_t kHeaderRoom = 4096;
    if (bitmap.pixels.empty()) return {};
    // The memory stream cannot grow, so the room is made beforehand: 10 by 10 pixels get 800 +
    // 4096 bytes.
    std::string bytes(bitmap.pixels.size() * 2 + kHeaderRoom, '\0');
    const Stream stream{SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    if (!stream || save(View(bitmap).get(), stream.get()) != 0) return {};
    // The stream's position after saving is the length of what was written.
    return bytes.substr(0, SDL_RWtell(stream.get()));
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const auto side = DeclaredSide(bytes);
    if (!side || *side > kMaxSide || bytes.size() > kMaxFileSize) return std::nullopt;
    const auto load = bytes.starts_with(kPngSignature) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    Bitmap bitmap = FromSurface(Own(load(Reader(bytes).get())));
    if (bitmap.pixels.empty()) return std::nullopt;
    return bitmap;
}

Bitmap Bitmap::FromSvg(std::string_view svg) {
    Bitmap bitmap = FromSurface(Own(IMG_LoadSVG_RW(Reader(svg).get())));
    BleedEdges(bitmap);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    // The 0 leaves the stream open, as Encode still asks for its position and then closes it.
    return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
    return Encode(*this, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

Bitmap Bitmap::Cropped(int left, int top, int cropWidth, int cropHeight) const {
    const SDL_Rect whole{0, 0, width, height};
    const SDL_Rect wanted{left, top, cropWidth, cropHeight};
    SDL_Rect area;
    // A rectangle that sticks out is trimmed: 20 columns from -5 become the 15 from column 0. One
    // that misses the picture gives an empty bitmap.
    if (!SDL_IntersectRect(&whole, &wanted, &area)) return {};
    const size_t pitch = static_cast<size_t>(width) * kChannels;
    return CopyRows(&pixels[area.y * pitch + area.x * kChannels], pitch, area.w, area.h);
}

Bitmap Bitmap::Scaled(int newWidth, int newHeight) const {
    if (pixels.empty() || (newWidth == width && newHeight == height)) return *this;
    Bitmap scaled = Blank(newWidth, newHeight);
    if (!scaled.pixels.empty()) SDL_SoftStretchLinear(View(*this).get(), nullptr, View(scaled).get(), nullptr);
    return scaled;
}
