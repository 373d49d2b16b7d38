/*
 * Turns UTF-8 text with colour tags into glyphs and breaks them into lines that fit a box. The
 * constructor parses the text once, then breaks and measures it again at each smaller font size
 * until it fits or the minimum is reached, and last evens out the line widths. BreakLines and
 * Balance work in ems, so a new font size changes only the limit, not the glyph advances.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "engine/core/Strings.h"
#include "engine/scene/Properties.h"

namespace {

constexpr float kLineHeight = 1.24f;
constexpr float kShrinkStep = 0.96f;
constexpr float kFitTolerance = 0.5f;
/// In ems.
constexpr float kBalancePrecision = 0.5f;
constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";
constexpr std::u32string_view kNeverStartsLine =
    U"、。，．！？：；）」』】》…ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ%!?,.:;)";
constexpr std::u32string_view kNeverEndsLine = U"（「『【《(";

/// Takes a colour tag off the front of the text, if there is one.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    // Tags do not nest: a closing tag leaves no colour at all, even after two opening ones.
    if (text.starts_with(kColorClose)) {
        text.remove_prefix(kColorClose.size());
        color.reset();
        return true;
    }
    if (!text.starts_with(kColorOpen)) return false;
    const size_t end = text.find('>');
    Color parsed;
    if (end == std::string_view::npos || !ParseColor(text.substr(kColorOpen.size(), end - kColorOpen.size()), parsed)) {
        return false;
    }
    text.remove_prefix(end + 1);
    color = parsed;
    return true;
}

/// Chinese and Japanese have no spaces, and break between any two characters.
bool BreaksAnywhere(char32_t code) { return (code >= 0x2E80 && code < 0xA000) || (code >= 0xFF00 && code < 0xFFF0); }

bool IsHiragana(char32_t code) { return code >= U'ぁ' && code <= U'ゖ'; }

bool IsKatakana(char32_t code) { return (code >= U'ァ' && code <= U'ヺ') || code == U'ー'; }

/// A Japanese loanword stays whole, and endings and particles stay with their word.
bool IsInsideJapaneseWord(char32_t before, char32_t code) {
    // In カメラを買う the only break is before 買: katakana holds to katakana, and hiragana to the kana
    // or kanji before it.
    if (IsKatakana(code)) return IsKatakana(before);
    return IsHiragana(code) && (IsHiragana(before) || IsKatakana(before) || (before >= U'一' && before < 0xA000));
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Style& style, Vec2 box) : fontSize(style.fontSize) {
    static const Glyph kNewLine{U'\n'};
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color)) continue;
        const char32_t code = Strings::TakeCharacter(text);
        characters.push_back({code == U'\n' ? &kNewLine : &Fonts::Find(std::max(code, U' ')), color});
    }

    const auto arrange = [&](bool wraps) {
        const bool wordsWhole =
            BreakLines(wraps ? (box.x + kFitTolerance) / fontSize : std::numeric_limits<float>::max());
        lineHeight = fontSize * kLineHeight * style.lineSpacing;
        size = {std::ranges::max(lines, {}, &Line::width).width * fontSize, fontSize + lineHeight * (lines.size() - 1)};
        // A split word counts as overflow too, so the font shrinks before a word is cut.
        overflows = !wordsWhole || (box.x > 0 && size.x > box.x + kFitTolerance) ||
                    (box.y > 0 && size.y > box.y + kFitTolerance && !characters.empty());
    };
    const bool wraps = style.wrap && box.x > 0;
    for (arrange(wraps); overflows && fontSize > style.minSize; arrange(wraps)) {
        // From 36 with a minimum of 34 the sizes are 34.56 and then 34, as the clamp makes the
        // last try exactly the minimum.
        fontSize = std::max(fontSize * kShrinkStep, style.minSize);
    }
    // Where there is room for one line only, too wide reads better than too high.
    if (overflows && box.y > 0 && box.y < fontSize + lineHeight) arrange(false);

    if (wraps && !overflows && lines.size() > 1) {
        Balance();
        size.x = std::ranges::max(lines, {}, &Line::width).width * fontSize;
    }
}

void TextLayout::Balance() {
    // At the width of the widest line every paragraph keeps its present breaks, so the search
    // starts from a width that works.
    std::vector<float> widths(lines.back().paragraph + 1, std::ranges::max(lines, {}, &Line::width).width);
    for (size_t paragraph = 0; paragraph < widths.size(); ++paragraph) {
        const size_t lineCount = LineCountOf(paragraph);
        if (lineCount < 2) continue;
        float wide = widths[paragraph];
        for (float narrow = wide / 2; wide - narrow > kBalancePrecision;) {
            // wide is a width that worked, narrow the lower bound. From 10 ems the first trial is
            // 7.5, and the search stops once the two are half an em apart.
            const float middle = widths[paragraph] = (narrow + wide) / 2;
            (BreakLines(widths) && LineCountOf(paragraph) == lineCount ? wide : narrow) = middle;
        }
        widths[paragraph] = wide;
    }
    // The last trial may have been a width that failed, so the lines are broken once more with the
    // chosen widths.
    BreakLines(widths);
}

size_t TextLayout::LineCountOf(size_t paragraph) const {
    return std::ranges::count(lines, paragraph, &Line::paragraph);
}

bool TextLayout::CanBreakBefore(size_t index) const {
    const char32_t before = characters[index - 1].glyph->code;
    const char32_t code = characters[index].glyph->code;
    if (code == U' ' || kNeverStartsLine.find(code) != std::u32string_view::npos) return false;
    if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
    if (IsInsideJapaneseWord(before, code)) return false;
    // Reached only when no ban above applies. A hyphen allows a break before a letter, as in
    // well-known, but not before a digit, as in 2-3.
    return before == U' ' || (before == U'-' && code > U'9') || BreaksAnywhere(before) || BreaksAnywhere(code);
}

bool TextLayout::BreakLines(float maxWidth) { return BreakLines(std::span(&maxWidth, 1)); }

// Each line takes characters until one passes the limit, then falls back to its last break. With a
// limit of 4 and advances of 1, "ab cd" becomes "ab" and "cd", since the d would reach 5. Empty
// text still gives one empty line, so lines is never left empty.
bool TextLayout::BreakLines(std::span<const float> maxWidths) {
    lines.clear();
    bool wordsWhole = true;
    size_t begin = 0;
    size_t paragraph = 0;
    do {
        const float maxWidth = maxWidths[std::min(paragraph, maxWidths.size() - 1)];
        Line line{begin, begin, 0, paragraph};  // up to the last character that is not a space
        Line atBreak = line;
        size_t afterBreak = begin;
        size_t next = begin;
        for (float pen = 0; next < characters.size(); ++next) {
            const Glyph& glyph = *characters[next].glyph;
            if (glyph.code == U'\n') {
                ++next;
                ++paragraph;
                break;
            }
            if (next > begin && CanBreakBefore(next)) std::tie(atBreak, afterBreak) = std::pair(line, next);
            pen += glyph.advance;
            // A space moves the pen but not the end of the line, so trailing spaces neither count
            // in its width nor push it over.
            if (glyph.code == U' ') continue;
            // The first character of a line stays however wide it is, which keeps the outer loop
            // moving forward.
            if (pen > maxWidth && next > begin) {
                wordsWhole &= afterBreak > begin;
                if (afterBreak > begin) std::tie(line, next) = std::pair(atBreak, afterBreak);
                break;
            }
            line = {begin, next + 1, pen, paragraph};
        }
        lines.push_back(line);
        begin = next;
    } while (begin < characters.size());
    return wordsWhole;
}
