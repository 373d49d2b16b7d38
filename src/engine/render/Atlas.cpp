#include "engine/render/Atlas.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kPageSize = RenderDevice::kPageSize;
constexpr int kWhiteSide = 4;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& source) {
    Bitmap padded{source.width + 2, source.height + 2};
    padded.pixels.resize(static_cast<size_t>(padded.width) * padded.height * 4);
    if (source.pixels.empty()) return padded;
    const size_t stride = static_cast<size_t>(source.width) * 4;
    for (int y = 0; y < padded.height; ++y) {
        const uint8_t* from = &source.pixels[std::clamp(y - 1, 0, source.height - 1) * stride];
        uint8_t* to = &padded.pixels[y * (stride + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, stride);
        std::memcpy(to + 4 + stride, from + stride - 4, 4);
    }
    return padded;
}

}  // namespace

Atlas::Atlas(RenderDevice& device) : m_Device(device) { AddPage(); }

const AtlasRegion* Atlas::Find(const Key& key) const {
    const auto found = m_Regions.find(key);
    return found == m_Regions.end() ? nullptr : &found->second;
}

AtlasRegion& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 extent) {
    const Bitmap padded = WithGutter(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    m_Device.Upload(shelf.page, shelf.used, shelf.y, padded);
    const Vec2 topLeft{shelf.used + 1.0f, shelf.y + 1.0f};
    shelf.used += padded.width;
    const Rect uv{(topLeft + Vec2{0, extent.y}) / kPageSize, (topLeft + Vec2{extent.x, 0}) / kPageSize};
    return m_Regions[key] = {shelf.page, uv};
}

void Atlas::Clear() {
    m_Regions.clear();
    m_Shelves.clear();
    m_PageHeights.clear();
    m_Device.RemovePages();
    AddPage();
}

void Atlas::AddPage() {
    m_Device.AddPage();
    m_Device.Upload(PageCount(), 0, 0, {kWhiteSide, kWhiteSide, std::vector<uint8_t>(kWhiteSide * kWhiteSide * 4, 255)});
    m_PageHeights.push_back(kWhiteSide);
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : m_Shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2 + 8;
        if (snug && shelf.used + width <= kPageSize) return shelf;
    }
    const int shelfHeight = (height + 7) / 8 * 8;
    int page = 0;
    while (page < PageCount() && m_PageHeights[page] + shelfHeight > kPageSize) ++page;
    if (page == PageCount()) AddPage();
    m_Shelves.push_back({page, m_PageHeights[page], shelfHeight});
    m_PageHeights[page] += shelfHeight;
    return m_Shelves.back();
}
