/*
 * Tests how the atlas places pictures on pages, which page it empties when it is full, and what it
 * carries from one scene to the next. Add and Find both count as using a picture in the current
 * frame, and EndFrame starts the next, so the tests steer the atlas by what they look up between
 * two EndFrame calls. CountingDevice serves where counts are enough; the tests of carrying use
 * ReadingDevice, and Uploaded compares the pixels on the page with the originals.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/BitmapDevice.h"
#include "support/ReadingDevice.h"

namespace {

/// A third of a page, so that a page holds four of them.
constexpr int kSide = RenderDevice::kPageSize / 3;

// Counts calls and stores no pixels. Download gives back zeros of the right size, so tests that
// compare pixels need another device.
struct CountingDevice : RenderDevice {
    void AddPage() override { ++pages; }
    void RemovePages() override { pages = 0; }
    void Upload(int, int, int, const Bitmap&) override { ++uploads; }
    Bitmap Download(int, int, int, int width, int height) override {
        return {width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
    }
    void DrawTriangles(int, std::span<const DeviceVertex> vertices) override { triangles += vertices.size() / 3; }

    int pages = 0;
    int uploads = 0;
    size_t triangles = 0;
};

Atlas::Key Picture(uint64_t number) { return {number, 0}; }

void Add(Atlas& atlas, uint64_t number, int side = kSide) {
    const Bitmap square{side, side, std::vector<uint8_t>(size_t(side) * side * 4, 255)};
    atlas.Add(Picture(number), square, {float(side), float(side)});
}

// Eight pictures fill both pages. Looking up picture 1 in the second frame makes page 0 the more
// recently used, so picture 8 empties page 1: 4 to 7 go, and 0 to 3 stay.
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

// The limit gives way when the only page is in use in this frame: the fifth picture gets a second
// page, and the first four stay valid for drawing.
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
    // Pictures 5 to 7 fit beside picture 4 on page 1. Picture 8 finds both pages full and empties
    // page 0, which the last frame did not use, so the count stays at 2.
    for (uint64_t number = 5; number < 9; ++number) Add(atlas, number);
    EXPECT_EQ(atlas.PageCount(), 2);
    EXPECT_FALSE(atlas.Find(Picture(0)));
    EXPECT_TRUE(atlas.Find(Picture(4)));
    EXPECT_EQ(atlas.Find(Picture(8))->page, 0);
}

// Forgetting drops the entries but keeps the pages: the next eight pictures need two pages again,
// and the device is not asked for a third.
TEST(Atlas, ForgetsItsPicturesAndFillsTheSamePagesAgain) {
    CountingDevice device;
    Atlas atlas(device);
    for (uint64_t number = 0; number < 8; ++number) Add(atlas, number);
    ASSERT_EQ(device.pages, 2);
    atlas.ForgetPictures();
    for (uint64_t number = 0; number < 8; ++number) EXPECT_FALSE(atlas.Find(Picture(number))) << number;
    for (uint64_t number = 8; number < 16; ++number) Add(atlas, number);
    EXPECT_EQ(device.pages, 2);
    EXPECT_EQ(atlas.Find(Picture(8))->page, 0);
}

/// Pictures with pixels of their own, and where the atlas put them.
struct Uploaded {
    Atlas& atlas;
    std::map<uint64_t, Bitmap> bitmaps;

    void Add(uint64_t number, int width, int height) {
        Bitmap bitmap{width, height, std::vector<uint8_t>(size_t(width) * height * 4)};
        // Adding the number shifts the bytes of each picture, so one picture's pixels are not
        // mistaken for another's in the same place.
        for (size_t i = 0; i < bitmap.pixels.size(); ++i) bitmap.pixels[i] = uint8_t(i * 7 + number);
        // The size passed is a little less than the bitmap, as for a picture whose drawn size is
        // not whole: 100 x 70 pixels go in as 99.5 x 69.75.
        atlas.Add(Picture(number), bitmap, {width - 0.5f, height - 0.25f});
        // Moved only after the atlas has read it, since moving empties the bitmap.
        bitmaps[number] = std::move(bitmap);
    }

    /// What the device holds where the atlas says the picture is.
    Bitmap OnThePage(RenderDevice& device, const AtlasRegion& region, uint64_t number) const {
        const Bitmap& original = bitmaps.at(number);
        // The picture's first row lies at the greater v, so its corner on the page is min.x and
        // max.y. Rounding matters: a product a hair below a whole number would otherwise be cut to
        // the pixel before.
        const int x = int(std::lround(region.uv.min.x * RenderDevice::kPageSize));
        const int y = int(std::lround(region.uv.max.y * RenderDevice::kPageSize));
        return device.Download(region.page, x, y, original.width, original.height);
    }
};

/// Draws picture 0, of 100 x 100, in the last frame of a scene, and leaves that scene, carrying what it drew.
void LeaveAfterDrawing(Atlas& atlas, Uploaded& uploaded) {
    uploaded.Add(0, 100, 100);
    atlas.EndFrame();
    // The lookup is what counts as drawing; without it the picture would belong to an earlier
    // frame and would not be carried.
    atlas.Find(Picture(0));
    atlas.EndFrame();
    // Asks for at least 4096 pixels, which the 10000 of picture 0 exceed, and the filter accepts
    // whatever it is shown.
    atlas.ForgetPictures(64 * 64, [](const Atlas::Key&, const AtlasRegion&) { return true; });
}

// Picture 0 qualifies by being looked up in the last frame, with 7000 pixels against the 4096
// asked for, and picture 4 by being added in it, with 8100. Picture 2 has 3600, and picture 3 has
// enough but is refused by the filter.
TEST(Atlas, CarriesWhatTheLastFrameDrewOrAddedAndReadsBackOnlyWhatIsTaken) {
    ReadingDevice device{8, 8};
    Atlas atlas(device);
    Uploaded uploaded{atlas};
    uploaded.Add(0, 100, 70);
    uploaded.Add(1, 100, 70);
    uploaded.Add(2, 60, 60);
    uploaded.Add(3, 80, 80);
    atlas.EndFrame();
    for (const uint64_t drawn : {0, 2, 3}) atlas.Find(Picture(drawn));
    uploaded.Add(4, 90, 90);
    atlas.EndFrame();

    // Picture 1 was not drawn in the last frame, 2 is too small, and 3 is not wanted.
    atlas.ForgetPictures(64 * 64, [](const Atlas::Key& key, const AtlasRegion&) { return key != Picture(3); });
    EXPECT_EQ(atlas.CarriedCount(), 2u);
    EXPECT_EQ(device.downloads, 0) << "nothing is read back before it is asked for";
    for (const uint64_t number : {0, 1, 2, 3, 4}) EXPECT_FALSE(atlas.Find(Picture(number))) << number;
    EXPECT_FALSE(atlas.TakeCarried(Picture(1)));

    const AtlasRegion* taken = atlas.TakeCarried(Picture(4));
    ASSERT_TRUE(taken);
    EXPECT_EQ(device.downloads, 1);
    EXPECT_EQ(atlas.Find(Picture(4)), taken);
    EXPECT_FALSE(atlas.TakeCarried(Picture(4))) << "taken once";
    atlas.EndCarrying();
    EXPECT_FALSE(atlas.TakeCarried(Picture(0))) << "what was not taken in that frame is dropped";
    // Checked before OnThePage, which calls Download itself.
    EXPECT_EQ(device.downloads, 1);
    EXPECT_EQ(uploaded.OnThePage(device, *taken, 4).pixels, uploaded.bitmaps.at(4).pixels);
    // The region spans the size passed to Add, 90 - 0.5 pixels, and not the whole bitmap.
    EXPECT_NEAR((taken->uv.max.x - taken->uv.min.x) * RenderDevice::kPageSize, 89.5f, 1e-3f);
}

// Uploading picture 1 at once would overwrite picture 0 on the page before it could be read back.
// Both must be intact after EndCarrying, which is when the page is compared.
TEST(Atlas, AnUploadThatWouldCoverACarriedPictureWaitsUntilTheCarryingEnds) {
    ReadingDevice device{8, 8};
    Atlas atlas(device);
    Uploaded uploaded{atlas};
    LeaveAfterDrawing(atlas, uploaded);

    // The new scene's first picture takes the space where picture 0 lies, before picture 0 is asked for.
    uploaded.Add(1, 100, 100);
    const AtlasRegion first = *atlas.Find(Picture(1));
    const AtlasRegion* carried = atlas.TakeCarried(Picture(0));
    ASSERT_TRUE(carried);
    const AtlasRegion second = *carried;
    atlas.EndCarrying();
    EXPECT_EQ(uploaded.OnThePage(device, second, 0).pixels, uploaded.bitmaps.at(0).pixels);
    EXPECT_EQ(uploaded.OnThePage(device, first, 1).pixels, uploaded.bitmaps.at(1).pixels);
}

TEST(Atlas, CarriesNothingFromAPageThatTheDeviceCannotReadBack) {
    ReadingDevice device{8, 8};
    // Set before the scene is left, because that is when the atlas decides what to carry.
    device.canDownload = false;
    Atlas atlas(device);
    Uploaded uploaded{atlas};
    LeaveAfterDrawing(atlas, uploaded);
    EXPECT_EQ(atlas.CarriedCount(), 0u);
    EXPECT_FALSE(atlas.TakeCarried(Picture(0)));
    EXPECT_EQ(device.downloads, 0);
}

TEST(Atlas, APictureOfNothingTakesNoSpaceAndDrawsNothing) {
    CountingDevice device;
    Atlas atlas(device);
    // Counted after the atlas is made, so that an upload of its own does not matter.
    const int uploads = device.uploads;
    // The bitmap is empty though the drawn size is not, so it is the lack of pixels that makes the
    // region blank.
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
    // The first call adds page 1, as page 0 now holds a picture. The second finds page 1 still
    // empty and adds nothing.
    atlas.AddPageAhead();
    atlas.AddPageAhead();
    EXPECT_EQ(device.pages, 2);
    for (uint64_t number = 1; number < 4; ++number) Add(atlas, number);
    EXPECT_EQ(atlas.Find(Picture(3))->page, 0) << "what fits on a page in use does not take the empty one";
    Add(atlas, 4);
    EXPECT_EQ(device.pages, 2);
    EXPECT_EQ(atlas.Find(Picture(4))->page, 1);

    // Both pages now hold pictures, so the limit of 2 is all that stops a third.
    atlas.AddPageAhead();
    EXPECT_EQ(device.pages, 2) << "at its limit";
}

// A screen whose pictures fill more than a page: a large one came late and took a page of its own, and what came after
// it goes where the rest of the screen lies, though a tighter space is left beside the large one.
TEST(Atlas, PutsAPictureOnTheFirstPageWithRoomForIt) {
    CountingDevice device;
    Atlas atlas(device);
    Add(atlas, 0, 1400);
    // Does not fit beside the 1400 square; the check below makes sure of that before the small
    // ones are placed.
    Add(atlas, 1, 1800);
    ASSERT_EQ(atlas.Find(Picture(1))->page, 1);
    for (uint64_t number = 2; number < 6; ++number) {
        Add(atlas, number, 200);
        EXPECT_EQ(atlas.Find(Picture(number))->page, 0) << number;
    }
    EXPECT_EQ(device.pages, 2);
}

}  // namespace
