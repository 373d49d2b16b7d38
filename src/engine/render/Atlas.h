#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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

    /// Whether it holds no picture, as for one that rasterised to nothing. It draws nothing.
    bool IsBlank() const { return uv == Rect{}; }
};

/// Packs pictures into the pages of a device and finds them again by key. Once it holds as many pages as its limit, a
/// new picture goes into the page that has gone unused the longest, which is emptied for it; a page that the current
/// frame draws from is never emptied, so a frame that needs more pages than the limit gets them. A picture goes onto
/// the first page that has room for it, so that a screen whose pictures fill more than a page draws most of them from
/// one and changes page seldom, and onto an empty page only where it fits nowhere else.
class Atlas {
public:
    /// The longest side that a picture may have.
    static constexpr int kMaxSide = RenderDevice::kPageSize - 16;
    /// A point that is plain white on every page.
    static constexpr Vec2 kWhite{2.0f / RenderDevice::kPageSize, 2.0f / RenderDevice::kPageSize};

    /// What is shown, and in which size and look.
    using Key = std::pair<uint64_t, uint64_t>;

    explicit Atlas(RenderDevice& device);

    /// Counts the picture, and its page, as used in this frame.
    const AtlasRegion* Find(const Key& key);
    /// `extent` is how much of the bitmap, from its top left and in pixels, the picture fills. An empty bitmap takes no
    /// space, and its region is blank.
    AtlasRegion& Add(const Key& key, const Bitmap& bitmap, Vec2 extent);
    int PageCount() const { return static_cast<int>(m_LastUse.size()); }
    /// Pictures added since the atlas was made, for telling whether a frame added any.
    int64_t Additions() const { return m_Additions; }
    /// Adds an empty page for the pictures to come, unless a page is still empty or the limit has been reached. A
    /// device may take several milliseconds to add a page, which is better spent in a frame with time to spare than in
    /// the frame whose picture needs it.
    void AddPageAhead();
    /// No limit at first.
    void LimitPages(int pages) { m_PageLimit = pages; }
    /// Ends what counts as the current frame.
    void EndFrame() { ++m_Frame; }
    int64_t Frame() const { return m_Frame; }
    /// Forgets every picture, and keeps the pages for the next ones, as when the screen that showed them has gone.
    void ForgetPictures();
    /// The same, but the pictures that the last frame drew or added, of more than `fewestPixels`, for which `wanted`
    /// holds and whose pages the device can read back, are carried until EndCarrying: their pixels stay where they
    /// lie, and an upload that would cover them waits until then. Nothing is read back yet.
    void ForgetPictures(float fewestPixels, const std::function<bool(const Key&, const AtlasRegion&)>& wanted);
    /// Reads a carried picture back from where it lay and adds it again, as sharp as it was, or gives null when
    /// the key was not carried or the device could not give it back.
    const AtlasRegion* TakeCarried(const Key& key);
    /// Uploads what waited for the carried pictures, and drops those that were not taken.
    void EndCarrying();
    /// The pictures carried now, not yet taken.
    size_t CarriedCount() const { return m_Carried.size(); }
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

    /// A picture as it lies on its page.
    struct Placed {
        AtlasRegion region;
        /// Its pixels, without the gutter; empty for a blank one.
        Space space{};
        Vec2 extent;
        /// The frame in which it was last drawn or added.
        int64_t lastUse = 0;
    };

    void AddPage();
    bool HasEmptyPage() const;
    /// Forgets the pictures of the page that has gone unused the longest, if the current frame has not used it.
    bool EmptyLeastUsedPage();
    void AddSpace(int page);
    Space Take(int width, int height);
    /// Uploads a picture with its gutter, now or, where it would cover a carried picture, at EndCarrying.
    void Upload(const Space& space, Bitmap padded);

    RenderDevice& m_Device;
    std::map<Key, Placed> m_Regions;
    std::vector<Space> m_Free;
    /// The last scene's pictures, where they still lie, until EndCarrying.
    std::map<Key, Placed> m_Carried;
    /// Uploads that would have covered them.
    std::vector<std::pair<Space, Bitmap>> m_Waiting;
    /// The frame in which each page was last drawn from.
    std::vector<int64_t> m_LastUse;
    int64_t m_Frame = 0;
    int64_t m_Additions = 0;
    int m_PageLimit = std::numeric_limits<int>::max();
};
