/*
 * Turns the text of prefab attributes into typed values for components. Each Read fetches its
 * attribute through Take, which also marks it as used, and then parses it. Malformed text goes to
 * Reject, which logs where the attribute was written and gives false. An absent attribute gives
 * false in silence, so a component can ask for everything it knows.
 */
#include "engine/scene/Properties.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"

// With eight digits the lowest byte is alpha: "#FF800080" gives the colour FF8000 and alpha 128 /
// 255, about 0.5. The parse must reach the end of the text, so "#12345G" fails and leaves color as
// it was.
bool ParseColor(std::string_view text, Color& color) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return false;
    uint32_t digits = 0;
    if (std::from_chars(text.data() + 1, text.data() + text.size(), digits, 16).ptr != text.data() + text.size()) {
        return false;
    }
    color = text.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 255) / 255.0f);
    return true;
}

// The list is cleared first and filled on the way, so after false it holds the numbers before the
// bad one. Blank text gives true and an empty list.
bool ParseFloats(std::string_view text, std::vector<float>& values) {
    constexpr std::string_view kSpace = " \t\r\n";
    values.clear();
    for (size_t at = text.find_first_not_of(kSpace); at != std::string_view::npos;) {
        const size_t end = text.find_first_of(kSpace, at);
        const auto value = Strings::ParseFloat(text.substr(at, end - at));
        if (!value) return false;
        values.push_back(*value);
        at = text.find_first_not_of(kSpace, end);
    }
    return true;
}

// A component's own attribute hides one of the same name on the node, and the hidden one is not
// marked as used.
const Attribute* Properties::Take(std::string_view name) {
    for (const auto* attributes : {&m_Own, &m_OfNode}) {
        const auto found = std::ranges::find(*attributes, name, &Attribute::name);
        if (found == attributes->end()) continue;
        found->used = true;
        return &*found;
    }
    return nullptr;
}

// Looks the attribute up again and logs nothing when there is none, so the int and float overloads
// can call it for absent and malformed alike.
bool Properties::Reject(std::string_view name, std::string_view expected) {
    if (const Attribute* attribute = Take(name)) {
        Log::Fault("{}: {}=\"{}\" should be {}", attribute->origin, name, attribute->value, expected);
    }
    return false;
}

bool Properties::Read(std::string_view name, std::string& value) {
    const Attribute* attribute = Take(name);
    if (attribute) value = attribute->value;
    return attribute != nullptr;
}

bool Properties::Read(std::string_view name, bool& value) { return Read(name, value, {"false", "true"}); }

bool Properties::Read(std::string_view name, int& value) {
    const Attribute* attribute = Take(name);
    const auto parsed = attribute ? Strings::ParseInt(attribute->value) : std::nullopt;
    if (!parsed) return Reject(name, "a whole number");
    value = *parsed;
    return true;
}

bool Properties::Read(std::string_view name, float& value) {
    const Attribute* attribute = Take(name);
    const auto parsed = attribute ? Strings::ParseFloat(attribute->value) : std::nullopt;
    if (!parsed) return Reject(name, "a number");
    value = *parsed;
    return true;
}

bool Properties::Read(std::string_view name, std::vector<float>& values) {
    const Attribute* attribute = Take(name);
    return attribute && (ParseFloats(attribute->value, values) || Reject(name, "numbers"));
}

bool Properties::Read(std::string_view name, Vec2& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    if (numbers.empty() || numbers.size() > 2) return Reject(name, "one or two numbers");
    // One number is both front and back: "3" gives (3, 3) and "3 5" gives (3, 5).
    value = {numbers.front(), numbers.back()};
    return true;
}

bool Properties::Read(std::string_view name, Insets& value) {
    std::vector<float> numbers;
    if (!Read(name, numbers)) return false;
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) return Reject(name, "one, two or four numbers");
    // The remainder repeats short lists: "8 4" picks the indices 0, 1, 0, 1 and gives 8, 4, 8, 4.
    value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
    return true;
}

bool Properties::Read(std::string_view name, Color& value) {
    const Attribute* attribute = Take(name);
    return attribute && (ParseColor(attribute->value, value) || Reject(name, "#RRGGBB or #RRGGBBAA"));
}

bool Properties::Read(std::string_view name, Sprite& value) {
    const Attribute* attribute = Take(name);
    if (attribute) value = attribute->value.empty() ? Sprite() : Sprite::Load(attribute->value);
    return attribute != nullptr;
}

bool Properties::Read(std::string_view name, std::vector<std::string>& values) {
    const Attribute* attribute = Take(name);
    if (!attribute) return false;
    values.clear();
    for (const std::string& piece : Strings::Split(attribute->value, ',')) {
        // Blank pieces are dropped: "a, ,b" gives two names, and an empty attribute gives an empty
        // list.
        if (std::string value = Strings::Trim(piece); !value.empty()) values.push_back(std::move(value));
    }
    return true;
}

// Gives -1 both for an absent attribute and for an unknown name; only the second is logged.
int Properties::ReadChoice(std::string_view name, std::initializer_list<std::string_view> names) {
    const Attribute* attribute = Take(name);
    if (!attribute) return -1;
    const auto found = std::ranges::find(names, attribute->value);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    Reject(name, "one of " + Strings::Join(names, ", "));
    return -1;
}

bool Properties::ReadAlignment(std::string_view name, Vec2& value) {
    const Attribute* attribute = Take(name);
    if (!attribute) return false;
    // No place name holds a digit, so a single digit tells numbers from names.
    if (attribute->value.find_first_of("0123456789") != std::string::npos) return Read(name, value);
    const int place = ReadChoice(
        name, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The names run row by row from the bottom, so the remainder is the column and the quotient
    // the row. "top" is 7: column 1 and row 2, halved to (0.5, 1).
    if (place >= 0) value = Vec2{static_cast<float>(place % 3), static_cast<float>(place / 3)} / 2;
    return place >= 0;
}
