#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers. Nothing here depends on the locale. Texts are UTF-8.
namespace Strings {

/// At most 7 significant digits and no trailing zeros: "0.1", "2", "1234.568". From 1e7 up and below 1e-4 it takes
/// an exponent: "1.5E+07".
std::string FromFloat(float value);
/// The same with at most 15 significant digits.
std::string FromDouble(double value);
/// Exactly `decimals` digits after the point, halves rounded away from zero: Fixed(2.5, 2) is "2.50".
std::string Fixed(double value, int decimals);

/// The text of a string, a number, or anything with a ToString() member.
template <class T>
std::string ToString(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::same_as<T, float>) {
        return FromFloat(value);
    } else if constexpr (std::same_as<T, double>) {
        return FromDouble(value);
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else {
        return value.ToString();
    }
}

// A sign and surrounding white space are allowed. Anything else, or a number out of range, gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Empty pieces are kept, so "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
/// Joins anything that ToString takes.
template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string joined;
    std::string_view between;
    for (const auto& item : items) {
        joined.append(between).append(ToString(item));
        between = separator;
    }
    return joined;
}
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
/// These two change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// The number of characters, not of bytes.
size_t Length(std::string_view text);
/// The first `count` characters.
std::string Left(std::string_view text, size_t count);
/// Takes one character off the front of the text; a malformed one gives '?'.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t code);

std::string FormatTexts(std::string_view text, std::initializer_list<std::string> arguments);
/// Fills {0}, {1}, ... in a language text with anything that ToString takes. It never throws: a placeholder with no
/// argument, and any other brace, stays as it is.
template <class... Args>
std::string Format(std::string_view text, const Args&... arguments) {
    return FormatTexts(text, {ToString(arguments)...});
}

}  // namespace Strings
