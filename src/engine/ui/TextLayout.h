#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Fonts.h"

/// A text broken into lines, at the largest size at which it fits its box.
struct TextLayout {
    struct Style {
        float fontSize = 0;
        float minSize = 0;
        float lineSpacing = 1;
        bool wrap = true;
    };
    struct Character {
        const Glyph* glyph = nullptr;
        /// Set between colour tags.
        std::optional<Color> color;
    };
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        /// In ems.
        float width = 0;
        /// Counts the line breaks of the text before it.
        size_t paragraph = 0;
    };

    /// A side of `box` that is 0 sets no limit.
    TextLayout(std::string_view text, const Style& style, Vec2 box);

    std::vector<Character> characters;
    std::vector<Line> lines;
    float fontSize = 0;
    /// From one baseline to the next.
    float lineHeight = 0;
    /// The first line counts as one em high.
    Vec2 size;
    bool overflows = false;

private:
    /// False when a word had to be split.
    bool BreakLines(float maxWidth);
    /// With a width of its own for each paragraph.
    bool BreakLines(std::span<const float> maxWidths);
    /// Narrows each paragraph's lines as far as their number allows, so that no word is left alone on its last.
    void Balance();
    size_t LineCountOf(size_t paragraph) const;
    bool CanBreakBefore(size_t index) const;
};
