/*
 * Converts between numbers and text, and cuts, joins and decodes UTF-8, without keeping any state.
 * The parsers share one template that takes a text only as a whole. Fixed uses FromDouble and
 * ParseDouble to round by decimal digits, and Replace is a Split followed by a Join. Length and
 * Left find characters by their first bytes, while TakeCharacter and AppendCharacter convert them
 * to and from code points.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace Strings {
namespace {

constexpr char32_t kReplacement = U'?';

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // Something other than space exists by now, so the second search succeeds. For " ab " the
    // positions are 1 and 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string Significant(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Negative zero equals 0 too, so it does not come out as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes a minus but no plus, so the plus is removed. "+-5" keeps its plus and
    // fails, where it would otherwise be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses numbers out of range, leftovers as in "12a", and the words "inf" and "nan", which
    // std::from_chars accepts for floating point.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The bytes of characters outside ASCII lie outside both letter ranges, so UTF-8 text
        // stays intact.
        if (letter >= fromA && letter <= fromA + ('z' - 'a')) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

// In UTF-8 the bytes that continue a character have the form 10xxxxxx; any other byte begins one.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

std::string FromFloat(float value) { return Significant(value, kFloatDigits); }
std::string FromDouble(double value) { return Significant(value, kDoubleDigits); }

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return FromDouble(value);
    // More than 15 decimals are cut to 15, and a negative count becomes 0.
    decimals = std::clamp(decimals, 0, kDoubleDigits);
    // For Fixed(1.005, 2) the product's text is "100.5", which rounds to 101 and gives "1.01". A
    // product that overflows is refused by ParseDouble, so the value then goes to the formatting
    // as it is.
    const double scale = std::pow(10.0, decimals);
    // Through its decimal text, so that 1.005 is a half although its double lies just below.
    if (const auto scaled = ParseDouble(FromDouble(value * scale))) value = std::round(*scaled) / scale;
    // A small negative such as -0.001 with two decimals has become negative zero, which would
    // print as "-0.00".
    return fmt::format("{:.{}f}", value == 0 ? 0.0 : value, decimals);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseLong(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at the front forever, so it skips the loop and the text
    // stays in one piece.
    while (!separator.empty()) {
        const size_t end = text.find(separator);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // The rest is added even when it is empty: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

// Inserted text is not searched again, and an empty `from` leaves the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) { return std::string(Trimmed(text)); }
bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
size_t Length(std::string_view text) { return static_cast<size_t>(std::ranges::count_if(text, StartsCharacter)); }

std::string Left(std::string_view text, size_t count) {
    // The count drops only at the first byte of a character, so the cut never splits one. For
    // "aéb" and 2 it stops at "b" and gives "aé". A shorter text is returned whole.
    const auto end = std::ranges::find_if(text, [&count](char byte) { return StartsCharacter(byte) && count-- == 0; });
    return {text.begin(), end};
}

std::string FormatTexts(std::string_view text, std::initializer_list<std::string> arguments) {
    std::string filled;
    while (!text.empty()) {
        const size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
        // "{}", "{x}" and "{-1}" give no index, while spaces around the number are accepted.
        const auto index =
            close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(text.substr(1, close - 1));
        if (index && *index < arguments.size()) {
            // The argument goes straight to the result, so braces inside it are not filled in
            // turn.
            filled += arguments.begin()[*index];
            text.remove_prefix(close + 1);
        } else {
            // Moving on by one byte gives an inner brace its own chance: "{{0}" becomes "{"
            // followed by the argument.
            filled += text.front();
            text.remove_prefix(1);
        }
    }
    return filled;
}

// The text must not be empty. At least one byte is taken, so a loop that runs until the text is
// empty comes to an end.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the length: none for ASCII, two to four for
    // longer characters. A single one marks a continuation byte, which cannot begin a character.
    const size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size()) {
        text.remove_prefix(1);
        return length == 0 ? lead : kReplacement;
    }
    // The mask keeps the payload of the first byte, and each further byte adds six bits. 0xC3 0xA9
    // gives 3, then 3 << 6 | 0x29 = 0xE9, which is "é".
    char32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    // Four bytes can hold values beyond the last Unicode code point.
    return code <= 0x10FFFF ? code : kReplacement;
}

void AppendCharacter(std::string& text, char32_t code) {
    if (code > 0x10FFFF) code = kReplacement;
    if (code < 0x80) return text.push_back(static_cast<char>(code));
    const int continuations = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted 0xFF00, cut to a byte, gives the length mark: 0xC0, 0xE0 or 0xF0. The code point
    // 0x20AC needs two continuations and becomes 0xE2 0x82 0xAC.
    text.push_back(
        static_cast<char>(static_cast<uint8_t>(0xFF00 >> (continuations + 1)) | code >> (6 * continuations)));
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
        text.push_back(static_cast<char>(0x80 | (code >> shift & 0x3F)));
    }
}

}  // namespace Strings
