#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/RenderDevice.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int page = 0;
    /// Fractions of the page: `min` is the picture's bottom left corner and `max` its top right one.
    Rect uv;
    /// A part that is opaque throughout, in fractions of the picture from its bottom left. It may be empty.
    Rect solid;
    /// For a glyph: where its picture goes, in ems from the pen.
    Rect box;
};

/// Packs pictures into the pages of a device and finds them again by key.
class Atlas {
public:
    /// The longest side that a picture may have.
    static constexpr int kMaxSide = RenderDevice::kPageSize - 16;
    /// A point that is plain white on every page.
    static constexpr Vec2 kWhite{2.0f / RenderDevice::kPageSize, 2.0f / RenderDevice::kPageSize};

    /// What is shown, and in which size and look.
    using Key = std::pair<uint64_t, uint64_t>;

    explicit Atlas(RenderDevice& device);

    const AtlasRegion* Find(const Key& key) const;
    /// `extent` is how much of the bitmap, from its top left and in pixels, the picture fills.
    AtlasRegion& Add(const Key& key, const Bitmap& bitmap, Vec2 extent);
    int PageCount() const { return m_PageCount; }
    void Clear();

private:
    /// A rectangle of a page, in pixels from its top left.
    struct Space {
        int page;
        int x;
        int y;
        int width;
        int height;
    };

    void AddPage();
    Space Take(int width, int height);

    RenderDevice& m_Device;
    std::map<Key, AtlasRegion> m_Regions;
    std::vector<Space> m_Free;
    int m_PageCount = 0;
};
