/*
 * Packs pictures with a one-pixel border into the device's pages and remembers where each lies.
 * Add takes a free space, uploads the picture and returns its region; Find returns it again and
 * marks it and its page as used in m_Frame. When no space fits, Take adds a page or empties the
 * one unused for longest. When the pictures are forgotten, some may be carried over: their pixels
 * stay on the page until TakeCarried places them anew, and uploads that would cover them wait for
 * EndCarrying.
 */
#include "engine/render/Atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int kPageSize = RenderDevice::kPageSize;
constexpr int kWhiteSide = 4;
/// Narrower offcuts are not worth searching.
constexpr int kSmallestSpace = 10;

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap WithGutter(const Bitmap& source) {
    Bitmap padded{source.width + 2, source.height + 2};
    padded.pixels.resize(static_cast<size_t>(padded.width) * padded.height * 4);
    if (source.pixels.empty()) return padded;
    const size_t stride = static_cast<size_t>(source.width) * 4;
    for (int y = 0; y < padded.height; ++y) {
        // A source 3 rows high gives 5 rows, taken from its rows 0, 0, 1, 2 and 2.
        const uint8_t* from = &source.pixels[std::clamp(y - 1, 0, source.height - 1) * stride];
        uint8_t* to = &padded.pixels[y * (stride + 8)];
        std::memcpy(to, from, 4);
        std::memcpy(to + 4, from, stride);
        std::memcpy(to + 4 + stride, from + stride - 4, 4);
    }
    return padded;
}

/// The largest opaque rectangle that lies across the middle column, as AtlasRegion::solid wants it.
Rect SolidPart(const Bitmap& bitmap, Vec2 extent) {
    struct Run {
        int left;
        int right;
    };
    std::vector<Run> runs;
    for (int y = 0; y < bitmap.height; ++y) {
        const auto isOpaque = [&](int x) { return bitmap.pixels[(y * bitmap.width + x) * 4 + 3] == 255; };
        // The run is half-open and starts empty at the middle: in a row 5 wide with pixels 1 to 3
        // opaque it grows from [2, 2) to [1, 4).
        Run run{bitmap.width / 2, bitmap.width / 2};
        while (run.left > 0 && isOpaque(run.left - 1)) --run.left;
        while (run.right < bitmap.width && isOpaque(run.right)) ++run.right;
        runs.push_back(run);
    }

    Rect best;
    int bestArea = 0;
    for (int top = 0; top < bitmap.height; ++top) {
        Run common = runs[top];
        for (int end = top + 1; end <= bitmap.height; ++end) {
            common = {std::max(common.left, runs[end - 1].left), std::min(common.right, runs[end - 1].right)};
            const int width = common.right - common.left;
            // The common width can only shrink further down, so this product is the most that this
            // top can still give. With runs [1, 4), [1, 4) and [2, 4), the first two rows give 6;
            // the third leaves 2 * 3 = 6, which is no more, and the search from this top ends.
            if (width * (bitmap.height - top) <= bestArea) break;
            if (width * (end - top) <= bestArea) continue;
            bestArea = width * (end - top);
            best = {{float(common.left), float(top)}, {float(common.right), float(end)}};
        }
    }
    if (bestArea == 0) return {};

    // Filtering mixes in the next pixel, except at the picture's edge, where the gutter repeats the last one.
    const Vec2 size{float(bitmap.width), float(bitmap.height)};
    for (const int axis : {0, 1}) {
        if (best.min[axis] > 0) best.min[axis] += 1;
        if (best.max[axis] < size[axis]) best.max[axis] -= 1;
    }
    // Rows count downwards but the result upwards, in parts of the extent: rows 2 to 6 of 10
    // become 0.4 to 0.8.
    return {{best.min.x / extent.x, 1 - best.max.y / extent.y}, {best.max.x / extent.x, 1 - best.min.y / extent.y}};
}

}  // namespace

Atlas::Atlas(RenderDevice& device) : m_Device(device) { AddPage(); }

const AtlasRegion* Atlas::Find(const Key& key) {
    const auto found = m_Regions.find(key);
    if (found == m_Regions.end()) return nullptr;
    Placed& placed = found->second;
    placed.lastUse = m_Frame;
    m_LastUse[placed.region.page] = m_Frame;
    return &placed.region;
}

AtlasRegion& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 extent) {
    // Its gutter would be all there is of it, and the extent would reach past that into its neighbours.
    if (bitmap.pixels.empty()) return (m_Regions[key] = {.lastUse = m_Frame}).region;
    Bitmap padded = WithGutter(bitmap);
    const Space space = Take(padded.width, padded.height);
    Upload(space, std::move(padded));
    const Vec2 topLeft{space.x + 1.0f, space.y + 1.0f};
    // The first corner is the bottom left, so its y is the larger: at space (100, 50) an extent of
    // 10 by 20 runs from (101, 71) to (111, 51), before the division by the page size.
    const Rect uv{(topLeft + Vec2{0, extent.y}) / kPageSize, (topLeft + Vec2{extent.x, 0}) / kPageSize};
    m_LastUse[space.page] = m_Frame;
    ++m_Additions;
    const Space pixels{space.page, space.x + 1, space.y + 1, bitmap.width, bitmap.height};
    return (m_Regions[key] = {{space.page, uv, SolidPart(bitmap, extent)}, pixels, extent, m_Frame}).region;
}

void Atlas::Upload(const Space& space, Bitmap padded) {
    const auto covers = [&space](const auto& entry) {
        const Space& other = entry.second.space;
        return other.page == space.page && other.x < space.x + space.width && space.x < other.x + other.width &&
               other.y < space.y + space.height && space.y < other.y + other.height;
    };
    // The pixels of a carried picture are still to be read back, so an upload that would overwrite
    // them has to wait. Rectangles that merely touch do not count.
    if (std::ranges::any_of(m_Carried, covers)) {
        m_Waiting.emplace_back(space, std::move(padded));
    } else {
        m_Device.Upload(space.page, space.x, space.y, padded);
    }
}

void Atlas::ForgetPictures(float fewestPixels, const std::function<bool(const Key&, const AtlasRegion&)>& wanted) {
    // Uploads that still wait go out first, as their pictures may be carried now and have to be on
    // the page to be read back.
    EndCarrying();
    for (auto& [key, placed] : m_Regions) {
        const Space& space = placed.space;
        if (placed.lastUse == m_Frame - 1 && float(space.width) * space.height > fewestPixels &&
            m_Device.CanDownload(space.page) && wanted(key, placed.region))
            m_Carried.emplace(key, std::move(placed));
    }
    ForgetPictures();
}

const AtlasRegion* Atlas::TakeCarried(const Key& key) {
    const auto found = m_Carried.find(key);
    if (found == m_Carried.end()) return nullptr;
    const Placed carried = std::move(found->second);
    // Erased before Add, or this picture's own old place could make its upload wait.
    m_Carried.erase(found);
    const Space& space = carried.space;
    const Bitmap bitmap = m_Device.Download(space.page, space.x, space.y, space.width, space.height);
    if (bitmap.pixels.empty()) return nullptr;
    AtlasRegion& region = Add(key, bitmap, carried.extent);
    region.box = carried.region.box;
    return &region;
}

void Atlas::EndCarrying() {
    m_Carried.clear();
    for (const auto& [space, padded] : m_Waiting) m_Device.Upload(space.page, space.x, space.y, padded);
    m_Waiting.clear();
}

void Atlas::ForgetPictures() {
    m_Regions.clear();
    m_Free.clear();
    // The pages and their pixels stay and only the bookkeeping starts over, which is what lets
    // carried pictures be read later.
    for (int page = 0; page < PageCount(); ++page) AddSpace(page);
}

void Atlas::Clear() {
    m_Carried.clear();
    m_Waiting.clear();
    m_Regions.clear();
    m_Free.clear();
    m_LastUse.clear();
    m_Device.RemovePages();
    AddPage();
}

void Atlas::AddPage() {
    m_Device.AddPage();
    m_Device.Upload(PageCount(), 0, 0,
                    {kWhiteSide, kWhiteSide, std::vector<uint8_t>(kWhiteSide * kWhiteSide * 4, 255)});
    m_LastUse.push_back(m_Frame);
    AddSpace(PageCount() - 1);
}

void Atlas::AddPageAhead() {
    if (PageCount() < m_PageLimit && !HasEmptyPage()) AddPage();
}

// The top rows, as high as the white square, stay out of use across the whole width.
void Atlas::AddSpace(int page) { m_Free.push_back({page, 0, kWhiteSide, kPageSize, kPageSize - kWhiteSide}); }

bool Atlas::HasEmptyPage() const {
    return std::ranges::any_of(
        m_Free, [](const Space& space) { return space.width == kPageSize && space.height == kPageSize - kWhiteSide; });
}

bool Atlas::EmptyLeastUsedPage() {
    const int page = static_cast<int>(std::ranges::min_element(m_LastUse) - m_LastUse.begin());
    // If even the page unused for longest was used in this frame, all were, and emptying one would
    // drop regions that Find or Add has returned in it.
    if (m_LastUse[page] == m_Frame) return false;
    std::erase_if(m_Regions, [page](const auto& entry) { return entry.second.region.page == page; });
    // The old pieces have to go, or they would overlap the whole space added next.
    std::erase_if(m_Free, [page](const Space& space) { return space.page == page; });
    AddSpace(page);
    return true;
}

// The first page with room is used, so that a screen's pictures share as few pages as they can, and on it the smallest
// space that fits. What is left of it is cut in two so as to keep the larger piece whole.
Atlas::Space Atlas::Take(int width, int height) {
    const auto isBetter = [](const Space& space, const Space& than) {
        return std::pair(space.page, space.width * space.height) < std::pair(than.page, than.width * than.height);
    };
    auto best = m_Free.end();
    for (auto space = m_Free.begin(); space != m_Free.end(); ++space) {
        if (space->width < width || space->height < height) continue;
        if (best == m_Free.end() || isBetter(*space, *best)) best = space;
    }
    if (best == m_Free.end()) {
        // The limit gives way when all pages were used in this frame. Either way the last space in
        // the list is now a whole page's.
        if (PageCount() < m_PageLimit || !EmptyLeastUsedPage()) AddPage();
        best = m_Free.end() - 1;
    }
    const Space taken = *best;
    m_Free.erase(best);

    Space beside{taken.page, taken.x + width, taken.y, taken.width - width, taken.height};
    Space below{taken.page, taken.x, taken.y + height, taken.width, taken.height - height};
    // From a space of 100 by 60, a picture of 30 by 20 leaves 70 by 60 (4200) beside it or 100 by
    // 40 (4000) below. Beside stays whole, and below is cut to 30 by 40.
    if (beside.width * beside.height > below.width * below.height) {
        below.width = width;
    } else {
        beside.height = height;
    }
    for (const Space& rest : {beside, below}) {
        // A piece dropped here is lost until its page is emptied or all pictures are forgotten.
        if (std::min(rest.width, rest.height) >= kSmallestSpace) m_Free.push_back(rest);
    }
    return taken;
}
