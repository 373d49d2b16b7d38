/*
 * Tests that the batcher leaves out what later pictures hide without changing the result, and that
 * triangles sharing an edge neither leave a gap nor paint it twice. The first is checked by
 * drawing a scene in one Submit and again in two, then comparing pixels and filled area. The edge
 * tests paint in half-transparent colours, where a missed pixel and a doubled one both differ from
 * the expected value.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/render/Batcher.h"
#include "engine/render/BitmapDevice.h"

namespace {

constexpr int kSide = 200;
constexpr Rect kWhole{{0, 0}, {kSide, kSide}};

/// Draws as BitmapDevice does, and adds up the area of the triangles.
struct MeasuringDevice : RenderDevice {
    void AddPage() override { bitmap.AddPage(); }
    void RemovePages() override { bitmap.RemovePages(); }
    void Upload(int page, int x, int y, const Bitmap& picture) override { bitmap.Upload(page, x, y, picture); }
    Bitmap Download(int page, int x, int y, int width, int height) override {
        return bitmap.Download(page, x, y, width, height);
    }
    void DrawTriangles(int page, std::span<const DeviceVertex> vertices) override {
        // Three vertices make a triangle, and half the determinant of two of its sides is its
        // area: sides of (4, 0) and (0, 3) give 12 / 2 = 6. The sign depends on the winding, so a
        // mirrored quad needs the absolute value.
        for (size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 origin = vertices[i].position;
            const Affine sides{vertices[i + 1].position - origin, vertices[i + 2].position - origin, origin};
            filled += std::abs(sides.Determinant()) / 2;
        }
        bitmap.DrawTriangles(page, vertices);
    }

    BitmapDevice bitmap{kSide, kSide};
    float filled = 0;
};

std::array<Vertex, 4> Quad(const Rect& rect, Color color) {
    // Texture v runs against the screen's y: the corner with v = 0 lies at the rect's max.y, and v
    // = 1 at min.y.
    const auto corner = [&](Vec2 at) { return Vertex{rect.At({at.x, 1 - at.y}), at, color}; };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

/// A card with round corners and a see-through top, over a red ground. Submitting each alone lets neither hide the
/// other.
void DrawCard(MeasuringDevice& device, const Rect& place, const Rect& clip, float alpha, bool together) {
    // Just the blue part, from y = 12 down and inside its round corners, is opaque. The red ground
    // has to stay wherever the half-clear green strip or a corner lets it show.
    const Bitmap card = Bitmap::FromSvg(R"(<svg width="40" height="40"><rect y="12" width="40" height="28" rx="5"
        fill="#2040FF"/><rect width="40" height="12" fill="#20FF40" opacity="0.5"/></svg>)");
    Atlas atlas(device);
    Batcher batcher(device);
    batcher.Add(Quad(kWhole, {1, 0, 0, 1}), kWhole, nullptr);
    if (!together) batcher.Submit();
    batcher.Add(Quad(place, {1, 1, 1, alpha}), clip, &atlas.Add({}, card, {40, 40}));
    batcher.Submit();
}

// The edges fall inside pixels, so a cut that is rounded the wrong way changes the picture. A
// mirrored or masked card still hides the ground, but at an alpha of 0.9 the ground shows through
// and must be drawn whole.
TEST(Batcher, LeavesOutOnlyWhatIsHidden) {
    constexpr Rect kPlace{{10.4f, 20.7f}, {180.6f, 190.2f}};
    const struct {
        const char* name;
        Rect place;
        Rect clip;
        float alpha;
        bool hides;
    } cases[] = {{"plain", kPlace, kWhole, 1, true},
                 {"mirrored", {kPlace.max, kPlace.min}, kWhole, 1, true},
                 {"masked", kPlace, {{0, 0}, {100.6f, 150.3f}}, 1, true},
                 {"fading", kPlace, kWhole, 0.9f, false}};
    for (const auto& [name, place, clip, alpha, hides] : cases) {
        MeasuringDevice apart;
        MeasuringDevice together;
        DrawCard(apart, place, clip, alpha, false);
        DrawCard(together, place, clip, alpha, true);
        EXPECT_TRUE(together.bitmap.TakePicture().pixels == apart.bitmap.TakePicture().pixels) << name;
        // Hiding has to save over 5% of the area. For the plain card, two whole quads are 40000 +
        // 170.2 x 169.5, about 68850, so the single batch must stay under about 65400.
        EXPECT_EQ(together.filled < apart.filled * 0.95f, hides) << name;
    }
}

TEST(Batcher, TellsWhichPicturesTheLastSubmitDrewFrom) {
    MeasuringDevice device;
    Atlas atlas(device);
    Batcher batcher(device);
    // The regions are used after later calls to Add, so this relies on Add leaving earlier ones
    // where they are.
    const auto opaque = [&](uint64_t number) -> const AtlasRegion& {
        return atlas.Add({number, 0}, {40, 40, std::vector<uint8_t>(40 * 40 * 4, 255)}, {40, 40});
    };
    const AtlasRegion& hidden = opaque(1);
    const AtlasRegion& peeking = opaque(2);
    const AtlasRegion& clippedOut = opaque(3);
    const AtlasRegion& cover = opaque(4);
    const AtlasRegion& blank = atlas.Add({5, 0}, {}, {});
    constexpr Color kWhite{1, 1, 1, 1};
    batcher.Add(Quad({{20, 20}, {80, 80}}, kWhite), kWhole, &hidden);
    batcher.Add(Quad({{140, 20}, {190, 80}}, kWhite), kWhole, &peeking);
    // Its clip begins at 100 and the quad ends at 40, so nothing is left to draw.
    batcher.Add(Quad({{0, 0}, {40, 40}}, kWhite), {{100, 100}, {200, 200}}, &clippedOut);
    // Lies below the cover, which ends at y = 160, so it is its blankness and not the cover that
    // keeps it from being drawn.
    batcher.Add(Quad({{20, 170}, {60, 190}}, kWhite), kWhole, &blank);
    // Added last, because a picture can hide only what came before it. It spans 10 to 160: the
    // first quad lies wholly inside, while the second reaches on to x = 190.
    batcher.Add(Quad({{10, 10}, {160, 160}}, kWhite), kWhole, &cover);
    batcher.Submit();
    EXPECT_FALSE(batcher.Drew(hidden));
    EXPECT_TRUE(batcher.Drew(peeking)) << "a part of it shows";
    EXPECT_FALSE(batcher.Drew(clippedOut));
    EXPECT_FALSE(batcher.Drew(blank));
    EXPECT_TRUE(batcher.Drew(cover));

    // Without the cover in this batch, the same quad is drawn, so the earlier answer does not
    // stick to the region.
    batcher.Add(Quad({{20, 20}, {80, 80}}, kWhite), kWhole, &hidden);
    batcher.Submit();
    EXPECT_TRUE(batcher.Drew(hidden));
    EXPECT_FALSE(batcher.Drew(cover)) << "only the last Submit counts";
}

TEST(Batcher, PaintsAnEdgeThatTwoCutTrianglesShareOnce) {
    // A diagonal through the centres of pixels, whose far end both triangles lose to the clip.
    constexpr Rect kScreen{{0, 0}, {540, 600}};
    constexpr Vec2 kNear{199.031235f, 480.968781f};
    const Vec2 along = Vec2{1, -1} * std::sqrt(0.5f);
    // Each length moves the far corner, and with it the rounding where the clip cuts the shared
    // edge. Even the shortest ends far outside the 540 x 600 screen.
    for (const float length : {2000.0f, 2007.3f, 2131.4f, 2200.9f}) {
        BitmapDevice device(540, 600);
        Atlas atlas(device);
        Batcher batcher(device);
        batcher.Add(Quad(kScreen, {1, 1, 1, 1}), kScreen, nullptr);
        const Vec2 far = kNear + along * length;
        const Color shade{0, 0, 0, 0.5f};
        batcher.Add(
            std::array{Vertex{kNear, {}, shade}, Vertex{far, {}, shade}, Vertex{far - Vec2{300, 300}, {}, shade}},
            kScreen, nullptr);
        batcher.Add(
            std::array{Vertex{kNear, {}, shade}, Vertex{far + Vec2{300, 300}, {}, shade}, Vertex{far, {}, shade}},
            kScreen, nullptr);
        batcher.Submit();

        const Bitmap picture = device.TakePicture();
        int wrong = 0;
        for (int y = 150; y < 470; ++y) {
            // The centre of pixel (x, y) is at half a pixel more each way, so x + y = 679 picks
            // the centres on the line where the coordinates add up to 680, as those of kNear
            // nearly do. Painted once, white turns 127; missed it stays 255, and painted twice it
            // is about 64.
            const int x = 679 - y;
            wrong += picture.pixels[(static_cast<size_t>(y) * 540 + x) * 4] != 127;  // white under half black
        }
        EXPECT_EQ(wrong, 0) << length;
    }
}

TEST(BitmapDevice, FillsTheLineWhereTwoTrianglesMeetThoughOneWasCutOnIt) {
    // The right one ends where a card above hid the rest; rounding has put that corner a hair off the line.
    BitmapDevice device(100, 1000);
    Atlas atlas(device);
    const std::array<uint8_t, 4> shade{255, 255, 255, 128};
    const auto corner = [&](float x, float y) { return DeviceVertex{{x, y}, shade, Atlas::kWhite}; };
    // Both triangles start the shared edge at (47.5, 540.5), but one ends it at x = 47.5000076 and
    // the other at 47.5000038.
    device.DrawTriangles(0,
                         std::array{corner(42.5251923f, 540.0100708f), corner(47.5f, 540.5f), corner(47.5000076f, 960),
                                    corner(47.5f, 540.5f), corner(111.3656235f, 697), corner(47.5000038f, 697)});
    const Bitmap picture = device.TakePicture();
    for (const int y : {560, 600, 630, 690}) {
        // Column 47 has its centre at 47.5, right on the edge, with 46 in the left triangle and 48
        // in the right. All three must show one coat of the shade, 128.
        for (const int x : {46, 47, 48}) EXPECT_EQ(picture.pixels[(y * 100 + x) * 4], 128) << x << " " << y;
    }
}

}  // namespace
