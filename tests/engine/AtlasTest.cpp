#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"

namespace {

/// A third of a page, so that a page holds four of them.
constexpr int kSide = RenderDevice::kPageSize / 3;

struct CountingDevice : RenderDevice {
    void AddPage() override { ++pages; }
    void RemovePages() override { pages = 0; }
    void Upload(int, int, int, const Bitmap&) override { ++uploads; }
    void DrawTriangles(int, std::span<const DeviceVertex> vertices) override { triangles += vertices.size() / 3; }

    int pages = 0;
    int uploads = 0;
    size_t triangles = 0;
};

Atlas::Key Picture(uint64_t number) { return {number, 0}; }

const Atlas::Keeps kKeepsAll = [](const Atlas::Key&, int) { return true; };

void Add(Atlas& atlas, uint64_t number, int side = kSide) {
    const Bitmap square{side, side, std::vector<uint8_t>(size_t(side) * side * 4, 255)};
    atlas.Add(Picture(number), square, {float(side), float(side)});
}

TEST(Atlas, ReusesTheLeastUsedPageOnceAtItsLimit) {
    CountingDevice device;
    Atlas atlas(device);
    atlas.LimitPages(2);
    for (uint64_t number = 0; number < 8; ++number) Add(atlas, number);  // pictures 0-3 on page 0, 4-7 on page 1
    ASSERT_EQ(atlas.PageCount(), 2);
    atlas.EndFrame();
    ASSERT_TRUE(atlas.Find(Picture(1)));
    atlas.EndFrame();

    Add(atlas, 8);
    EXPECT_EQ(device.pages, 2);
    EXPECT_EQ(atlas.Find(Picture(8))->page, 1);
    EXPECT_FALSE(atlas.Find(Picture(5)));
    for (const uint64_t kept : {0, 1, 2, 3}) EXPECT_TRUE(atlas.Find(Picture(kept))) << kept;
}

TEST(Atlas, GrowsPastItsLimitRatherThanEmptyAPageOfThisFrame) {
    CountingDevice device;
    Atlas atlas(device);
    atlas.LimitPages(1);
    for (uint64_t number = 0; number < 5; ++number) Add(atlas, number);
    EXPECT_EQ(atlas.PageCount(), 2);
    for (uint64_t number = 0; number < 5; ++number) EXPECT_TRUE(atlas.Find(Picture(number))) << number;

    atlas.EndFrame();
    atlas.Find(Picture(4));
    atlas.EndFrame();
    for (uint64_t number = 5; number < 9; ++number) Add(atlas, number);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_FALSE(atlas.Find(Picture(0)));
    EXPECT_TRUE(atlas.Find(Picture(4)));
    EXPECT_EQ(atlas.Find(Picture(8))->page, 0);
}

/// Where a picture lies on its page, in pixels from the top left.
Rect PixelsOf(const AtlasRegion& region) {
    const Rect uv = region.uv;
    return Rect{uv.min * RenderDevice::kPageSize, uv.min * RenderDevice::kPageSize}.Including(uv.max *
                                                                                              RenderDevice::kPageSize);
}

/// Whether any two of the pictures overlap on their page. This counts them as drawn.
bool AnyOverlap(Atlas& atlas, const std::vector<uint64_t>& numbers, const std::vector<AtlasRegion>& others = {}) {
    std::vector<AtlasRegion> regions = others;
    for (const uint64_t number : numbers) regions.push_back(*atlas.Find(Picture(number)));
    for (size_t one = 0; one < regions.size(); ++one) {
        for (size_t other = 0; other < one; ++other) {
            const AtlasRegion& a = regions[one];
            const AtlasRegion& b = regions[other];
            if (a.page == b.page && PixelsOf(a).Overlaps(PixelsOf(b))) return true;
        }
    }
    return false;
}

TEST(Atlas, KeepsWhatTheLastFrameDrewForTheNextScreensFirstFrameAndPutsThatScreensPicturesElsewhere) {
    CountingDevice device;
    Atlas atlas(device);
    for (uint64_t number = 0; number < 8; ++number) Add(atlas, number);  // 0-3 on page 0, 4-7 on page 1
    atlas.EndFrame();
    ASSERT_TRUE(atlas.Find(Picture(1)) && atlas.Find(Picture(2)));
    const AtlasRegion kept = *atlas.Find(Picture(1));
    atlas.EndFrame();

    atlas.BeginScreen(kKeepsAll);
    for (const uint64_t gone : {0, 3, 4, 5, 6, 7}) EXPECT_FALSE(atlas.Find(Picture(gone))) << gone;
    Add(atlas, 8);
    Add(atlas, 9);
    EXPECT_EQ(atlas.Find(Picture(8))->page, 1) << "page 0 holds what the last frame drew";
    EXPECT_EQ(atlas.Find(Picture(9))->page, 1);
    ASSERT_TRUE(atlas.Find(Picture(1)));
    EXPECT_EQ(atlas.Find(Picture(1))->uv, kept.uv);
    atlas.EndScreensFirstFrame();
    EXPECT_FALSE(atlas.Find(Picture(2))) << "the new screen did not draw it";

    atlas.EndFrame();
    for (uint64_t number = 10; number < 15; ++number) Add(atlas, number);
    EXPECT_EQ(device.pages, 2) << "three fit beside the one that was kept, and two beside the new screen's";
    EXPECT_FALSE(AnyOverlap(atlas, {1, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(Atlas, PutsANewScreensPicturesBesideWhatTheLastFrameDrewOnlyOnceNoOtherPageHasRoom) {
    CountingDevice device;
    Atlas atlas(device);
    for (uint64_t number = 0; number < 8; ++number) Add(atlas, number);  // 0-3 on page 0, 4-7 on page 1
    atlas.EndFrame();
    const std::vector<AtlasRegion> kept{*atlas.Find(Picture(0)), *atlas.Find(Picture(1))};
    atlas.EndFrame();
    atlas.BeginScreen(kKeepsAll);
    for (uint64_t number = 8; number < 12; ++number) Add(atlas, number);
    for (uint64_t number = 8; number < 12; ++number) EXPECT_EQ(atlas.Find(Picture(number))->page, 1) << number;
    Add(atlas, 12);
    EXPECT_EQ(device.pages, 2);
    EXPECT_FALSE(AnyOverlap(atlas, {8, 9, 10, 11, 12}, kept));
    atlas.EndScreensFirstFrame();
    EXPECT_FALSE(atlas.Find(Picture(0))) << "the new screen did not draw it";

    // Where every page holds something that the last frame drew, the one that holds the least of it gives it up.
    atlas.EndFrame();
    for (const uint64_t number : {8, 9, 10, 11, 12}) atlas.Find(Picture(number));
    atlas.EndFrame();
    atlas.BeginScreen(kKeepsAll);
    EXPECT_TRUE(atlas.Find(Picture(8)));
    EXPECT_FALSE(atlas.Find(Picture(12)));
    Add(atlas, 13);
    EXPECT_EQ(atlas.Find(Picture(13))->page, 0);
}

TEST(Atlas, FindsRoomBesideATallPictureThatWasKept) {
    CountingDevice device;
    Atlas atlas(device);
    const auto add = [&](uint64_t number, int width, int height) {
        atlas.Add(Picture(number), {width, height, std::vector<uint8_t>(size_t(width) * height * 4, 255)},
                  {float(width), float(height)});
    };
    add(0, 2000, 2000);
    add(1, 300, 1500);  // at the top left of page 1
    atlas.EndFrame();
    ASSERT_TRUE(atlas.Find(Picture(1)));
    atlas.EndFrame();
    atlas.BeginScreen(kKeepsAll);
    add(2, 2000, 2000);
    add(3, 1700, 1700);
    EXPECT_EQ(device.pages, 2) << "it fits beside the tall one, though not below it";
    EXPECT_EQ(atlas.Find(Picture(3))->page, 1);
}

TEST(Atlas, APictureOfNothingTakesNoSpaceAndDrawsNothing) {
    CountingDevice device;
    Atlas atlas(device);
    const int uploads = device.uploads;
    const AtlasRegion& nothing = atlas.Add(Picture(0), {}, {kSide, kSide});
    EXPECT_EQ(device.uploads, uploads);
    EXPECT_TRUE(nothing.IsBlank());
    EXPECT_EQ(atlas.Find(Picture(0)), &nothing) << "found again, so not rasterised again";

    Batcher batcher(device);
    const auto corner = [](Vec2 at) { return Vertex{at * kSide, at, {}}; };
    batcher.Add(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, {{}, {kSide, kSide}},
                &nothing);
    EXPECT_EQ(batcher.Submit(), 0);
    EXPECT_EQ(device.triangles, 0);
}

TEST(Atlas, AddsAPageAheadOnlyWhenNoneIsEmptyAndItsLimitLeavesRoom) {
    CountingDevice device;
    Atlas atlas(device);
    atlas.LimitPages(2);
    atlas.AddPageAhead();
    EXPECT_EQ(device.pages, 1) << "the first page is still empty";

    Add(atlas, 0);
    atlas.AddPageAhead();
    atlas.AddPageAhead();
    EXPECT_EQ(device.pages, 2);
    for (uint64_t number = 1; number < 4; ++number) Add(atlas, number);
    EXPECT_EQ(atlas.Find(Picture(3))->page, 0) << "what fits on a page in use does not take the empty one";
    Add(atlas, 4);
    EXPECT_EQ(device.pages, 2);
    EXPECT_EQ(atlas.Find(Picture(4))->page, 1);

    atlas.AddPageAhead();
    EXPECT_EQ(device.pages, 2) << "at its limit";
}

// A screen whose pictures fill more than a page: a large one came late and took a page of its own, and what came after
// it goes where the rest of the screen lies, though a tighter space is left beside the large one.
TEST(Atlas, PutsAPictureOnTheFirstPageWithRoomForIt) {
    CountingDevice device;
    Atlas atlas(device);
    Add(atlas, 0, 1400);
    Add(atlas, 1, 1800);
    ASSERT_EQ(atlas.Find(Picture(1))->page, 1);
    for (uint64_t number = 2; number < 6; ++number) {
        Add(atlas, number, 200);
        EXPECT_EQ(atlas.Find(Picture(number))->page, 0) << number;
    }
    EXPECT_EQ(device.pages, 2);
}

// The same among the pages that a new screen may use: a page that holds what the last frame drew still waits until
// no other page has room.
TEST(Atlas, PutsANewScreensPictureOnTheFirstPageWithRoomThatIsNotSetAside) {
    CountingDevice device;
    Atlas atlas(device);
    for (uint64_t number = 0; number < 4; ++number) Add(atlas, number);  // page 0
    Add(atlas, 4, 1400);
    Add(atlas, 5, 1400);
    ASSERT_EQ(device.pages, 3);
    atlas.EndFrame();
    ASSERT_TRUE(atlas.Find(Picture(0)));
    atlas.EndFrame();

    atlas.BeginScreen(kKeepsAll);
    Add(atlas, 6, 1400);
    Add(atlas, 7, 1800);
    ASSERT_EQ(atlas.Find(Picture(6))->page, 1);
    ASSERT_EQ(atlas.Find(Picture(7))->page, 2);
    for (uint64_t number = 8; number < 12; ++number) {
        Add(atlas, number, 200);
        EXPECT_EQ(atlas.Find(Picture(number))->page, 1) << number;
    }
    EXPECT_EQ(device.pages, 3);
}

// Across many screens, frames, pages emptied at the limit and pages added ahead, no two pictures that the atlas still
// finds share a pixel, and none reaches outside its page or into the white at its top.
struct PlacingDevice : RenderDevice {
    void AddPage() override { ++pages; }
    void RemovePages() override { pages = 0; }
    void Upload(int page, int x, int y, const Bitmap& bitmap) override {
        last = {page, x, y, bitmap.width, bitmap.height};
    }
    void DrawTriangles(int, std::span<const DeviceVertex>) override {}
    struct Placed {
        int page, x, y, width, height;
    };
    int pages = 0;
    Placed last{};
};

TEST(Atlas, KeepsEveryPictureItFindsWholeAcrossScreensAndFullPages) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed);
        PlacingDevice device;
        Atlas atlas(device);
        atlas.LimitPages(2 + int(seed % 3));
        std::map<uint64_t, PlacingDevice::Placed> placed;
        uint64_t next = 0;
        const auto side = [&] {
            const int roll = int(random() % 10);
            if (roll == 0) return 600 + int(random() % 1400);
            if (roll < 4) return 100 + int(random() % 400);
            return 4 + int(random() % 96);
        };
        const auto check = [&](int step) {
            Atlas copy = atlas;
            std::vector<PlacingDevice::Placed> live;
            for (const auto& [number, where] : placed) {
                const AtlasRegion* region = copy.Find(Picture(number));
                if (!region || region->IsBlank()) continue;
                ASSERT_EQ(region->page, where.page) << "seed " << seed << " step " << step;
                ASSERT_GE(where.x, 0);
                ASSERT_GE(where.y, 4) << "seed " << seed << " step " << step;
                ASSERT_LE(where.x + where.width, RenderDevice::kPageSize) << "seed " << seed << " step " << step;
                ASSERT_LE(where.y + where.height, RenderDevice::kPageSize) << "seed " << seed << " step " << step;
                for (const auto& other : live) {
                    const bool overlap = other.page == where.page && other.x < where.x + where.width &&
                                         where.x < other.x + other.width && other.y < where.y + where.height &&
                                         where.y < other.y + other.height;
                    ASSERT_FALSE(overlap) << "seed " << seed << " step " << step << " picture " << number;
                }
                live.push_back(where);
            }
        };
        std::vector<uint64_t> shown;
        bool firstFrame = false;
        for (int step = 0; step < 300; ++step) {
            // A frame: draws some of what it drew, adds some new pictures.
            std::vector<uint64_t> drawn;
            for (const uint64_t number : shown) {
                if (random() % 4 != 0 && atlas.Find(Picture(number))) drawn.push_back(number);
            }
            const int adds = int(random() % 6);
            for (int i = 0; i < adds; ++i) {
                const int width = side();
                const int height = random() % 3 == 0 ? side() : width;
                const uint64_t number = next++;
                if (random() % 20 == 0) {
                    atlas.Add(Picture(number), {}, {float(width), float(height)});
                } else {
                    atlas.Add(Picture(number), {width, height, std::vector<uint8_t>(size_t(width) * height * 4, 255)},
                              {float(width), float(height)});
                    placed[number] = device.last;
                }
                drawn.push_back(number);
                check(step);
                if (HasFatalFailure()) return;
            }
            if (firstFrame) atlas.EndScreensFirstFrame();
            firstFrame = false;
            check(step);
            if (HasFatalFailure()) return;
            if (random() % 3 == 0) atlas.AddPageAhead();
            shown = drawn;
            atlas.EndFrame();
            if (random() % 5 == 0) {
                const int least = int(random() % 3000);
                atlas.BeginScreen([least](const Atlas::Key&, int pixels) { return pixels > least; });
                firstFrame = true;
                check(step);
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
