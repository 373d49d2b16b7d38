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
    return {{best.min.x / extent.x, 1 - best.max.y / extent.y}, {best.max.x / extent.x, 1 - best.min.y / extent.y}};
}

}  // namespace

Atlas::Atlas(RenderDevice& device) : m_Device(device) { AddPage(); }

const AtlasRegion* Atlas::Find(const Key& key) {
    const auto found = m_Regions.find(key);
    if (found == m_Regions.end()) return nullptr;
    Held& held = found->second;
    held.lastUse = m_Frame;
    m_LastUse[held.region.page] = m_Frame;
    return &held.region;
}

AtlasRegion& Atlas::Add(const Key& key, const Bitmap& bitmap, Vec2 extent) {
    // Its gutter would be all there is of it, and the extent would reach past that into its neighbours.
    if (bitmap.pixels.empty()) return (m_Regions[key] = {{}, {}, m_Frame}).region;
    const Bitmap padded = WithGutter(bitmap);
    const Space space = Take(padded.width, padded.height);
    m_Device.Upload(space.page, space.x, space.y, padded);
    const Vec2 topLeft{space.x + 1.0f, space.y + 1.0f};
    const Rect uv{(topLeft + Vec2{0, extent.y}) / kPageSize, (topLeft + Vec2{extent.x, 0}) / kPageSize};
    m_LastUse[space.page] = m_Frame;
    ++m_Additions;
    const Space held{space.page, space.x, space.y, padded.width, padded.height};
    return (m_Regions[key] = {{space.page, uv, SolidPart(bitmap, extent)}, held, m_Frame}).region;
}

void Atlas::BeginScreen(const Keeps& keeps) {
    const int64_t lastFrame = m_Frame - 1;
    std::erase_if(m_Regions, [&](const auto& entry) {
        const Space& space = entry.second.space;
        const int pixels = std::max(space.width - 2, 0) * std::max(space.height - 2, 0);
        return entry.second.lastUse < lastFrame || !keeps(entry.first, pixels);
    });
    // One page at least stays for the new screen: the one that holds the fewest of the kept pixels gives them up.
    std::vector<int64_t> kept(PageCount());
    for (const auto& [key, held] : m_Regions) kept[held.region.page] += int64_t{held.space.width} * held.space.height;
    if (std::ranges::find(kept, 0) == kept.end()) {
        const int leastKept = static_cast<int>(std::ranges::min_element(kept) - kept.begin());
        std::erase_if(m_Regions, [leastKept](const auto& entry) { return entry.second.region.page == leastKept; });
        kept[leastKept] = 0;
    }
    m_Free.clear();
    m_SetAside.assign(PageCount(), false);
    for (int page = 0; page < PageCount(); ++page) m_SetAside[page] = kept[page] > 0;
    for (int page = 0; page < PageCount(); ++page) {
        if (m_SetAside[page]) {
            m_LastUse[page] = m_Frame;
        } else {
            AddSpace(page);
        }
    }
}

void Atlas::EndScreensFirstFrame() {
    std::vector<bool> changed(PageCount());
    std::erase_if(m_Regions, [&](const auto& entry) {
        const Held& held = entry.second;
        if (held.lastUse == m_Frame) return false;
        changed[held.region.page] = true;
        return true;
    });
    for (int page = 0; page < PageCount(); ++page) {
        if (!changed[page]) continue;
        if (IsSetAside(page)) {
            // It stays aside while it holds anything.
            const bool holds =
                std::ranges::any_of(m_Regions, [page](const auto& entry) { return entry.second.region.page == page; });
            if (!holds) {
                m_SetAside[page] = false;
                AddSpace(page);
            }
        } else {
            std::erase_if(m_Free, [page](const Space& space) { return space.page == page; });
            FreeAround(page);
        }
    }
}

bool Atlas::ReleaseSetAsidePages() {
    const bool any = std::ranges::find(m_SetAside, true) != m_SetAside.end();
    for (int page = 0; page < std::ssize(m_SetAside); ++page) {
        if (m_SetAside[page]) FreeAround(page);
    }
    m_SetAside.clear();
    return any;
}

void Atlas::Clear() {
    m_Regions.clear();
    m_Free.clear();
    m_LastUse.clear();
    m_SetAside.clear();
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
    const bool hasRoom = HasEmptyPage() || std::ranges::find(m_SetAside, true) != m_SetAside.end();
    if (PageCount() < m_PageLimit && !hasRoom) AddPage();
}

void Atlas::AddSpace(int page) { m_Free.push_back({page, 0, kWhiteSide, kPageSize, kPageSize - kWhiteSide}); }

// The page is cut into bands at the top and the bottom of each of its pictures. In a band, the runs between pictures
// are free, and a run goes on down as one space for as long as the bands below it have the very same run. The bands
// run across the page or down it, whichever leaves the largest space: a tall picture at one side would cut every
// band across in two.
void Atlas::FreeAround(int page) {
    std::vector<Space> held{{page, 0, 0, kPageSize, kWhiteSide}};
    for (const auto& [key, each] : m_Regions) {
        if (each.region.page == page && each.space.width > 0) held.push_back(each.space);
    }
    const auto turned = [](Space space) { return Space{space.page, space.y, space.x, space.height, space.width}; };
    std::vector<Space> heldTurned(held.size());
    std::ranges::transform(held, heldTurned.begin(), turned);
    std::vector<Space> down = SpacesBetween(heldTurned);
    std::ranges::transform(down, down.begin(), turned);
    const std::vector<Space> across = SpacesBetween(held);
    const auto largest = [](const std::vector<Space>& spaces) {
        int64_t most = 0;
        for (const Space& space : spaces) most = std::max(most, int64_t{space.width} * space.height);
        return most;
    };
    for (const Space& space : largest(down) > largest(across) ? down : across) AddFree(space);
}

std::vector<Atlas::Space> Atlas::SpacesBetween(const std::vector<Space>& held) {
    const int page = held.front().page;
    std::vector<int> edges{0, kPageSize};
    for (const Space& space : held) edges.insert(edges.end(), {space.y, space.y + space.height});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Space> spaces;
    std::vector<Space> growing;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const int top = edges[band];
        const int bottom = edges[band + 1];
        std::vector<std::pair<int, int>> taken;
        for (const Space& space : held) {
            if (space.y < bottom && space.y + space.height > top) taken.emplace_back(space.x, space.x + space.width);
        }
        std::ranges::sort(taken);
        std::vector<Space> next;
        const auto addRun = [&](int left, int right) {
            if (right <= left) return;
            const auto above = std::ranges::find_if(
                growing, [&](const Space& space) { return space.x == left && space.width == right - left; });
            if (above == growing.end()) {
                next.push_back({page, left, top, right - left, bottom - top});
            } else {
                next.push_back({page, left, above->y, above->width, above->height + bottom - top});
                growing.erase(above);
            }
        };
        int left = 0;
        for (const auto& [start, end] : taken) {
            addRun(left, start);
            left = std::max(left, end);
        }
        addRun(left, kPageSize);
        spaces.insert(spaces.end(), growing.begin(), growing.end());
        growing = std::move(next);
    }
    spaces.insert(spaces.end(), growing.begin(), growing.end());
    return spaces;
}

void Atlas::AddFree(const Space& space) {
    if (std::min(space.width, space.height) >= kSmallestSpace) m_Free.push_back(space);
}

bool Atlas::HasEmptyPage() const {
    return std::ranges::any_of(
        m_Free, [](const Space& space) { return space.width == kPageSize && space.height == kPageSize - kWhiteSide; });
}

bool Atlas::EmptyLeastUsedPage() {
    const int page = static_cast<int>(std::ranges::min_element(m_LastUse) - m_LastUse.begin());
    if (m_LastUse[page] == m_Frame) return false;
    std::erase_if(m_Regions, [page](const auto& entry) { return entry.second.region.page == page; });
    std::erase_if(m_Free, [page](const Space& space) { return space.page == page; });
    if (IsSetAside(page)) m_SetAside[page] = false;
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
    if (best == m_Free.end() && ReleaseSetAsidePages()) return Take(width, height);
    if (best == m_Free.end()) {
        if (PageCount() < m_PageLimit || !EmptyLeastUsedPage()) AddPage();
        best = m_Free.end() - 1;
    }
    const Space taken = *best;
    m_Free.erase(best);

    Space beside{taken.page, taken.x + width, taken.y, taken.width - width, taken.height};
    Space below{taken.page, taken.x, taken.y + height, taken.width, taken.height - height};
    if (beside.width * beside.height > below.width * below.height) {
        below.width = width;
    } else {
        beside.height = height;
    }
    for (const Space& rest : {beside, below}) AddFree(rest);
    return taken;
}
