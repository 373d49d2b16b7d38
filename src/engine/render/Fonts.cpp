/*
 * Finds a face for each character, measures it, and draws it as a white bitmap whose alpha is the
 * coverage. Find keeps one measured glyph for each pair of language face and character. Rasterize
 * takes such a glyph, gets its coverage from a sprite or a font, and lets Grow copy it into the
 * bitmap with any outline. Measuring and drawing characters share the fonts that Library holds,
 * and set their size at each use.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace Fonts {
namespace {

// kSymbol lies one past the last font, so it has no entry in kPatterns and must not reach
// Library::At; Rasterize branches on it first.
enum Face { kMain, kCyrillic, kJapanese, kSimplified, kTraditional, kKorean, kFaceCount, kSymbol = kFaceCount };

// Indexed by Face, so the order must match the enum.
constexpr std::array<const char*, kFaceCount> kPatterns{
    "M PLUS 2:style=ExtraBold",    "Noto Sans:style=Bold",        "Noto Sans CJK JP:style=Bold",
    "Noto Sans CJK SC:style=Bold", "Noto Sans CJK TC:style=Bold", "Noto Sans CJK KR:style=Bold",
};

/// Glyphs are measured once, at this size, so that a layout is the same in every window.
constexpr int kMeasuringPixels = 512;
constexpr char32_t kFirstBeyondLatin = 0x250;
/// A symbol's sprite, in ems: its height, how far it hangs below the baseline, and the gap on each side.
constexpr float kSymbolHeight = 0.92f;
constexpr float kSymbolDescent = 0.1f;
constexpr float kSymbolBearing = 0.03f;

/// Opens each face when it is first needed.
class Library {
public:
    Library() : m_Config(FcInitLoadConfigAndFonts()) { TTF_Init(); }
    // The fonts have to be closed before TTF_Quit shuts the library down.
    ~Library() {
        for (const auto& [face, font] : m_Fonts) TTF_CloseFont(font);
        TTF_Quit();
        FcConfigDestroy(m_Config);
    }

    /// Null when the system has no font at all.
    static TTF_Font* At(int face, int pixels) {
        static Library library;
        // A new entry starts as null and stays null if opening fails, so a missing face is tried
        // and logged once.
        const auto [entry, isNew] = library.m_Fonts.try_emplace(face);
        if (isNew) entry->second = library.Open(kPatterns[face]);
        // One font object serves every size, so the size holds only until the next call for the
        // same face.
        if (entry->second) TTF_SetFontSize(entry->second, pixels);
        return entry->second;
    }

private:
    TTF_Font* Open(const char* name) const {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        // Fontconfig needs both substitutions before a match. It gives the nearest font it knows,
        // which need not be the one named.
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)), &FcPatternDestroy);
        FcConfigSubstitute(m_Config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result;
        const Pattern match(FcFontMatch(m_Config, wanted.get(), &result), &FcPatternDestroy);

        // Points into the match, which must therefore live until the font is open.
        FcChar8* file = nullptr;
        int index = 0;
        TTF_Font* font = nullptr;
        if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch) {
            // Picks the face within a collection file; without an entry it stays 0.
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringPixels, index);
        }
        if (!font) Log::Error("cannot open the font {}", name);
        // Unhinted glyphs scale evenly, so advances measured at one size fit the others.
        if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return font;
    }

    FcConfig* m_Config;
    std::map<int, TTF_Font*> m_Fonts;
};

Face languageFace = kMain;

std::string SymbolPath(char32_t code) { return fmt::format("Sprite/Glyphs/{:X}", static_cast<uint32_t>(code)); }

Glyph Measure(char32_t code) {
    // A sprite takes precedence over the fonts here. One of 100 x 50 gets an advance of 2 * 0.92 +
    // 2 * 0.03 = 1.9 ems.
    if (code < kFirstBeyondLatin && Sprite::Exists(SymbolPath(code))) {
        const Vec2 size = Sprite::Load(SymbolPath(code)).Size();
        return {code, kSymbol, size.x / size.y * kSymbolHeight + 2 * kSymbolBearing};
    }
    const bool isCyrillic = code >= 0x400 && code < 0x530;
    // With KO set, U+0041 starts at kMain, U+0416 at kCyrillic and U+AC00 at kKorean. The other
    // faces in the loop are the fallbacks, in that order.
    const Face first = code < kFirstBeyondLatin ? kMain : isCyrillic ? kCyrillic : languageFace;
    for (const Face face : {first, kMain, kCyrillic, kJapanese}) {
        TTF_Font* font = Library::At(face, kMeasuringPixels);
        int advance = 0;
        if (!font || !TTF_GlyphIsProvided32(font, code)) continue;
        TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
        return {code, face, static_cast<float>(advance) / kMeasuringPixels};
    }
    // No face has it: the glyph still gets a width, so that a layout can go on, and is marked as
    // missing.
    return {code, kMain, 0.6f, true};
}

/// How much of each pixel a glyph covers, and where the pen is, in pixels from the top left.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
    Vec2 pen;

    // Everything outside counts as uncovered, so pixels on the border of the shape count as its
    // edge in Grow.
    int At(int x, int y) const { return x < 0 || y < 0 || x >= width || y >= height ? 0 : values[y * width + x]; }
};

Coverage CoverSymbol(const Glyph& glyph, int pixels) {
    const Sprite sprite = Sprite::Load(SymbolPath(glyph.code));
    const Bitmap bitmap = sprite.Rasterize(pixels * kSymbolHeight / sprite.Size().y);
    // At 100 pixels to the em the sprite is about 92 high, and the pen is 3 pixels left of it and
    // 82 below its top.
    Coverage coverage{bitmap.width, bitmap.height, {}, Vec2{-kSymbolBearing, kSymbolHeight - kSymbolDescent} * pixels};
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) coverage.values.push_back(bitmap.pixels[alpha]);
    return coverage;
}

Coverage CoverCharacter(const Glyph& glyph, int pixels) {
    TTF_Font* font = Library::At(glyph.face, pixels);
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!font || TTF_GlyphMetrics32(font, glyph.code, &left, &right, &bottom, &top, nullptr) != 0) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255}), &SDL_FreeSurface);
    if (!surface) return {};

    // The surface is a whole line high; only the glyph's own rows are kept.
    const int baseline = std::max(TTF_FontAscent(font), top);
    // One spare row is kept on each side. With a baseline of 80, a top of 60 and a bottom of -10,
    // rows 19 to 90 stay, and the pen is 61 below the first.
    const int firstRow = std::clamp(baseline - top - 1, 0, surface->h);
    const int endRow = std::clamp(baseline - bottom + 1, firstRow, surface->h);
    // With a negative left bearing the surface begins left of the pen, so the pen moves in by that
    // much.
    Coverage coverage{surface->w, endRow - firstRow, {}, {float(std::max(-left, 0)), float(baseline - firstRow)}};
    for (int y = firstRow; y < endRow; ++y) {
        // The pitch is in bytes and the pixels are four bytes each, with alpha in the top one.
        const auto* row = static_cast<const uint32_t*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < surface->w; ++x) coverage.values.push_back(row[x] >> 24);
    }
    return coverage;
}

/// Copies the shape into the alpha of `bitmap`, `margin` pixels in, and stamps a disc on each pixel of its edge.
void Grow(const Coverage& shape, float radius, int margin, Bitmap& bitmap) {
    // The margin is one more than the reach, so a disc on an outermost pixel still lands inside
    // the bitmap.
    const int reach = margin - 1;
    std::vector<int> disc;
    for (int dy = -reach; dy <= reach; ++dy) {
        // What is added to a pixel's coverage at each offset. For a radius of 2 it is 510 at the
        // centre, 0 at a distance of 2 and negative beyond, which gives the outline a soft rim.
        for (int dx = -reach; dx <= reach; ++dx) disc.push_back(Truncate((radius - std::hypot(dx, dy)) * 255));
    }
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const int value = shape.At(x, y);
            if (value == 0) continue;
            const auto raise = [&](int dx, int dy, int alpha) {
                uint8_t& target = bitmap.pixels[((y + margin + dy) * bitmap.width + x + margin + dx) * 4 + 3];
                // The present value is the lower bound, so overlapping discs keep the highest
                // alpha and never darken each other.
                target = static_cast<uint8_t>(std::clamp<int>(alpha, target, 255));
            };
            raise(0, 0, value);
            const int least =
                std::min({shape.At(x - 1, y), shape.At(x + 1, y), shape.At(x, y - 1), shape.At(x, y + 1)});
            // A pixel whose four neighbours are fully covered is inside the shape; the discs along
            // the edge do the growing.
            if (radius <= 0 || least == 255) continue;
            auto stamp = disc.begin();
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) raise(dx, dy, value + *stamp++);
            }
        }
    }
}

}  // namespace

// Glyphs found earlier stay valid, because the cache in Find has the language face in its key. An
// unlisted code gives kMain.
void SetLanguage(std::string_view code) {
    languageFace = code == "ZH-CN" ? kSimplified : code == "ZH-TC" ? kTraditional : code == "KO" ? kKorean : kMain;
}

const Glyph& Find(char32_t code) {
    // A map never moves its entries, so the references handed out survive later insertions.
    static std::map<std::pair<Face, char32_t>, Glyph> glyphs;
    const auto [entry, isNew] = glyphs.try_emplace({languageFace, code});
    if (isNew) entry->second = Measure(code);
    return entry->second;
}

Picture Rasterize(const Glyph& glyph, int pixels, float outline) {
    const Coverage shape = glyph.face == kSymbol ? CoverSymbol(glyph, pixels) : CoverCharacter(glyph, pixels);
    // An outline of 1.5 reaches 2 pixels and gives a margin of 3, so a clear border of one pixel
    // remains.
    const int margin = Truncate(std::ceil(outline)) + 1;
    Bitmap bitmap{shape.width + 2 * margin, shape.height + 2 * margin};
    bitmap.pixels.assign(static_cast<size_t>(bitmap.width) * bitmap.height * 4, 255);
    // Clear pixels stay white, so that blending with their neighbours does not darken the edge.
    for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
    Grow(shape, outline, margin, bitmap);

    // Here y points up from the baseline. With the pen 61 below the top, a margin of 1 and a
    // bitmap 74 high, the box at 100 pixels to the em runs from -0.12 to 0.62.
    const Vec2 topLeft{-shape.pen.x - margin, shape.pen.y + margin};
    const Rect box{Vec2{topLeft.x, topLeft.y - bitmap.height} / pixels,
                   Vec2{topLeft.x + bitmap.width, topLeft.y} / pixels};
    return {std::move(bitmap), box};
}

}  // namespace Fonts
