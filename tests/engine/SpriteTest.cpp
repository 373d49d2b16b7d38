/*
 * Rasterizes sprites from fixture files and compares sampled pixels, then runs a broader check
 * over the shipped sprites and one over bitmap encoding. Tiles reduces a row of 10-unit squares to
 * a list of colors, so that references, recoloring and overdrawing can be read off tile by tile.
 * Failures are checked through the log: a bad sprite loads as an empty one and leaves a fault,
 * which the test takes out before the next case.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The 0xRRGGBBAA at the middle of each 10-unit tile.
std::vector<uint32_t> Tiles(const Sprite& sprite) {
    // At scale 2 a tile is 20 pixels wide, so the samples at x = 10, 30, 50 fall on tile centres,
    // clear of blended edges.
    const Bitmap bitmap = sprite.Rasterize(2);
    std::vector<uint32_t> colors;
    for (int x = 10; x < bitmap.width; x += 20) {
        const auto pixel = bitmap.Cropped(x, 10, 1, 1).pixels;
        // The first byte is widened to unsigned before the shift, since a value such as 255
        // shifted by 24 does not fit in a signed int.
        colors.push_back(uint32_t{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3]);
    }
    return colors;
}

TEST(Sprite, ExpandsUsesWithinAndAcrossFiles) {
    const Sprite strip = Sprite::Load("Sprite/Fixture/strip");
    // The fifth tile is white at about a quarter opacity, 63 of 255, and the sixth is left empty.
    EXPECT_THAT(Tiles(strip), ElementsAre(0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF, 0xFFFFFF3F, 0));
    EXPECT_EQ(strip.Pivot(), (Vec2{0.25f, 0.8f}));
    // Six tiles make 60 units, and 60 * 0.33 = 19.8 rounds up to 20 pixels.
    EXPECT_EQ(strip.Rasterize(0.33f).width, 20);
    EXPECT_EQ(strip, Sprite::Load("Sprite/Fixture/strip"));
}

TEST(Sprite, VariantRecolorsItsBaseAndDrawsOverIt) {
    const Sprite swapped = Sprite::Load("Sprite/Fixture/swapped");
    // Red and blue trade places compared with the strip, and the sixth tile, empty there, is now
    // covered in blue.
    EXPECT_THAT(Tiles(swapped), ElementsAre(0x0000FFFF, 0x00FF00FF, 0xFF0000FF, 0xFFFF00FF, 0xFFFFFF3F, 0x0000FFFF));
    EXPECT_EQ(swapped.Border(), (Insets{1, 2, 3, 4}));
}

TEST(Sprite, RecoloredCopyIsCachedAndLeavesTheOriginal) {
    const Sprite blue = Sprite::Load("Sprite/Fixture/parts");
    const Sprite red = blue.Recolored("#0000FF=#FF0000");
    EXPECT_THAT(Tiles(red), ElementsAre(0xFF0000FF));
    EXPECT_THAT(Tiles(blue), ElementsAre(0x0000FFFF));
    // A recolored copy has its own identity, yet asking again with the same recipe gives an equal
    // sprite.
    EXPECT_NE(red.Id(), blue.Id());
    EXPECT_EQ(red, blue.Recolored("#0000FF=#FF0000"));
}

TEST(Sprite, OwnVariantWinsOverFallbackFile) {
    Resources::AddFallback("Fixture/Night", "Fixture/Day");
    const auto sprites = Sprite::LoadAll("Sprite/Fixture/Night");
    // The two folders merge into one list: the first sprite shows the variant's black, while the
    // sun is found through the fallback.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_THAT(Tiles(sprites[0]), ElementsAre(0x000000FF));
    EXPECT_EQ(sprites[1].Name(), "sun");
    EXPECT_THAT(Tiles(sprites[1]), ElementsAre(0xFFFFFFFF));
}

TEST(Sprite, ClearPixelsAtAnEdgeCarryItsColor) {
    const Bitmap bitmap = Sprite::Load("Sprite/Fixture/parts").Rasterize(2);
    // The sampled pixel has zero alpha but keeps full blue. Filtering that blends it with its
    // neighbours would otherwise pull in black and darken the edge.
    EXPECT_THAT(bitmap.Cropped(4, 4, 1, 1).pixels, ElementsAre(0, 0, 255, 0));
}

TEST(Sprite, FaultsNameFileAndLine) {
    // The numbers in the messages are lines of the fixture files, so inserting a line there means
    // changing them here.
    const std::pair<std::string, std::string> cases[] = {
        {"absent", "missing sprite Sprite/Fixture/absent"},
        {"unclosed", "Sprite/Fixture/unclosed.svg:3:"},
        {"loop", "variants.xml:3: the picture contains itself"},
        {"dangling", "variants.xml:4: there is no element '#nothing'"},
        {"lettered", "variants.xml:5: <text>"},
        {"miscolored", "variants.xml:6: recolor"},
    };
    for (const auto& [name, message] : cases) {
        EXPECT_FALSE(Sprite::Load("Sprite/Fixture/" + name));
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr(message)));
    }
}

TEST(ShippedSprites, AllLoadAndDrawSomething) {
    // Going up twice from the icon gives the folder that holds the sprite tree, so relative paths
    // keep the leading part that LoadAll expects.
    const auto root = Resources::Locate("Sprite/AppIcon", ".svg").value().parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) continue;
        const std::string folder = entry.path().lexically_relative(root);
        for (const Sprite& sprite : Sprite::LoadAll(folder)) {
            // Drawing comes before the skip below, so faults raised by the pieces still reach the
            // final check.
            const Bitmap bitmap = sprite.Rasterize(0.25f);
            if (folder.ends_with("Parts")) continue;  // these hold pieces for other sprites, and may show none
            EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, std::identity())) << folder << '/' << sprite.Name();
        }
    }
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
}

TEST(Bitmap, SurvivesEncodingAndRefusesBadFiles) {
    const Bitmap bitmap{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);
    // JPEG is lossy and has no alpha, so the pixels cannot be compared as they are for PNG.
    EXPECT_EQ(Bitmap::Decode(bitmap.EncodeJpeg()).value().width, 2);
    // The rectangle is clipped to the bitmap, leaving the second pixel alone.
    EXPECT_THAT(bitmap.Cropped(1, -5, 9, 9).pixels, ElementsAre(0, 0, 255, 128));

    const std::string tooWide = Bitmap{9000, 1, std::vector<uint8_t>(9000 * 4)}.EncodePng();
    // Cutting at 40 bytes keeps the PNG signature and header, 8 + 25 bytes, and breaks off inside
    // the next chunk.
    for (const std::string& bytes : {std::string(), png.substr(0, 40), std::string("<svg/>"), tooWide}) {
        EXPECT_FALSE(Bitmap::Decode(bytes));
    }
}

}  // namespace
