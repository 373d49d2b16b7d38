/*
 * Draws textured, tinted triangles into a bitmap on the processor. Pages are plain pixel arrays
 * that Upload and Download copy rows to and from, so a page has to be added before it is used.
 * DrawTriangle snaps and sorts the corners, walks the rows between them, and at each covered pixel
 * centre samples the page, multiplies by the interpolated colour and blends the result over what
 * earlier triangles left.
 */
#include "engine/render/BitmapDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kChannels = 4;
constexpr int kPageStride = RenderDevice::kPageSize * kChannels;

using Channels = std::array<float, kChannels>;

/// Where the edge from `top` to `bottom` crosses the row at `y`. Two triangles that share the edge get the same value.
float CrossingAt(Vec2 top, Vec2 bottom, float y) {
    return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
}

/// Positions go to a grid of 1/256 pixel first, as a graphics card puts them, so that two triangles that meet along a
/// line still meet where one was cut at a point that rounding has moved off it.
Vec2 Snapped(Vec2 position) {
    constexpr float kSteps = 256;
    return {std::round(position.x * kSteps) / kSteps, std::round(position.y * kSteps) / kSteps};
}

/// The first pixel whose centre lies at or after `position`.
int FirstPixel(float position, int limit) { return std::clamp(Truncate(std::ceil(position - 0.5f)), 0, limit); }

Channels SampleBilinear(const uint8_t* page, Vec2 uv) {
    // Stops short of the last texel, so that the neighbours to the right and below still lie on
    // the page.
    constexpr float kLast = RenderDevice::kPageSize - 1.001f;
    // Texel centres lie at halves: the centre of texel 2, at 2.5, becomes 2.0 and so mixes in
    // nothing of texel 3.
    const float x = std::clamp(uv.x * RenderDevice::kPageSize - 0.5f, 0.0f, kLast);
    const float y = std::clamp(uv.y * RenderDevice::kPageSize - 0.5f, 0.0f, kLast);
    const int left = static_cast<int>(x);
    const int top = static_cast<int>(y);
    const uint8_t* upper = page + top * kPageStride + left * kChannels;
    const uint8_t* lower = upper + kPageStride;
    Channels texel;
    for (int i = 0; i < kChannels; ++i) {
        texel[i] = Lerp(Lerp(upper[i], upper[i + kChannels], x - left), Lerp(lower[i], lower[i + kChannels], x - left),
                        y - top);
    }
    return texel;
}

}  // namespace

BitmapDevice::BitmapDevice(int width, int height)
    : m_Picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)} {
    // The picture starts as opaque black and stays opaque, since drawing writes only the three
    // colour channels.
    for (size_t alpha = 3; alpha < m_Picture.pixels.size(); alpha += kChannels) m_Picture.pixels[alpha] = 255;
}

void BitmapDevice::AddPage() { m_Pages.emplace_back(kPageSize * kPageStride); }

void BitmapDevice::Upload(int page, int x, int y, const Bitmap& bitmap) {
    const size_t stride = static_cast<size_t>(bitmap.width) * kChannels;
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(&m_Pages[page][(y + row) * kPageStride + x * kChannels], &bitmap.pixels[row * stride], stride);
    }
}

Bitmap BitmapDevice::Download(int page, int x, int y, int width, int height) {
    Bitmap bitmap{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * kChannels)};
    const size_t stride = static_cast<size_t>(width) * kChannels;
    for (int row = 0; row < height; ++row) {
        std::memcpy(&bitmap.pixels[row * stride], &m_Pages[page][(y + row) * kPageStride + x * kChannels], stride);
    }
    return bitmap;
}

void BitmapDevice::DrawTriangles(int page, std::span<const DeviceVertex> vertices) {
    // One or two vertices left over at the end are ignored.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        DrawTriangle(m_Pages[page].data(), vertices[i], vertices[i + 1], vertices[i + 2]);
    }
}

void BitmapDevice::DrawTriangle(const uint8_t* page, DeviceVertex a, DeviceVertex b, DeviceVertex c) {
    for (DeviceVertex* corner : {&a, &b, &c}) corner->position = Snapped(corner->position);
    // Three swaps sort the corners by y, with the smallest in a. CrossingAt thus gets the two ends
    // of an edge in the same order from both triangles that share it, and rounds alike.
    if (b.position.y < a.position.y) std::swap(a, b);
    if (c.position.y < b.position.y) std::swap(b, c);
    if (b.position.y < a.position.y) std::swap(a, b);
    const Affine corners{b.position - a.position, c.position - a.position, a.position};
    // The determinant is twice the triangle's area, up to its sign. Without this, a flat triangle
    // would have no inverse.
    if (std::abs(corners.Determinant()) < 1e-4f) return;
    const Affine toWeights = corners.Inverse();

    for (int y = FirstPixel(a.position.y, m_Picture.height); y < FirstPixel(c.position.y, m_Picture.height); ++y) {
        const float centre = y + 0.5f;
        const float longEdge = CrossingAt(a.position, c.position, centre);
        // Every row here has its centre at or after a and before c, so the edge chosen is never
        // horizontal and CrossingAt does not divide by zero.
        const float shortEdge = centre < b.position.y ? CrossingAt(a.position, b.position, centre)
                                                      : CrossingAt(b.position, c.position, centre);
        const int end = FirstPixel(std::max(longEdge, shortEdge), m_Picture.width);
        for (int x = FirstPixel(std::min(longEdge, shortEdge), m_Picture.width); x < end; ++x) {
            const Vec2 weights = toWeights(Vec2{x + 0.5f, centre});
            const Channels texel = SampleBilinear(page, a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y);
            if (texel[3] == 0) continue;
            const auto shaded = [&](int i) {
                const float tint =
                    a.color[i] + (b.color[i] - a.color[i]) * weights.x + (c.color[i] - a.color[i]) * weights.y;
                // Rounding can carry an interpolated tint slightly out of range, hence the clamp.
                // A texel of 200 under a tint of 128 gives about 100.
                return texel[i] * Clamp01(tint / 255);
            };
            const float alpha = shaded(3) / 255;
            uint8_t* pixel = &m_Picture.pixels[(static_cast<size_t>(y) * m_Picture.width + x) * kChannels];
            // Colours are not premultiplied, so alpha is applied here: 200 over 100 at an alpha of
            // 0.5 gives 150.
            for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>(Lerp(pixel[i], shaded(i), alpha) + 0.5f);
        }
    }
}
