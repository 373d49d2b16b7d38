#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

/// A character in the face that has it.
struct Glyph {
    char32_t code = 0;
    int face = 0;
    /// In ems.
    float advance = 0;
    bool missing = false;
};

/// The game's typefaces, found through the system's font configuration, with a fallback for each character.
namespace Fonts {

/// The height of a capital letter, in ems.
inline constexpr float kCapHeight = 0.73f;

/// Chinese and Korean take all but their Latin letters and digits from their own face.
void SetLanguage(std::string_view code);
const Glyph& Find(char32_t code);

/// A white shape, and where it goes in ems from the pen on the baseline.
struct Picture {
    Bitmap bitmap;
    Rect box;
};
/// Draws a glyph at `pixels` to the em, grown on every side by `outline` pixels.
Picture Rasterize(const Glyph& glyph, int pixels, float outline);

}  // namespace Fonts
