#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Sprite;

/// One attribute of a prefab, with the place where it was written.
struct Attribute {
    std::string name;
    std::string value;
    std::string origin;
    mutable bool used = false;
};

/// The attributes that a prefab gives a component. Each Read leaves `value` alone and gives false when the attribute
/// is absent, and logs a fault with the file and line when it is malformed. So does an attribute that nobody reads.
class Properties {
public:
    Properties(const std::vector<Attribute>& own, const std::vector<Attribute>& ofNode)
        : m_Own(own), m_OfNode(ofNode) {}

    bool Read(std::string_view name, std::string& value);
    /// "true" or "false".
    bool Read(std::string_view name, bool& value);
    bool Read(std::string_view name, int& value);
    bool Read(std::string_view name, float& value);
    /// "x y", or one number for both.
    bool Read(std::string_view name, Vec2& value);
    /// "left top right bottom", "horizontal vertical", or one number for all.
    bool Read(std::string_view name, Insets& value);
    /// "#RRGGBB" or "#RRGGBBAA".
    bool Read(std::string_view name, Color& value);
    /// A resource path; "" is no sprite.
    bool Read(std::string_view name, Sprite& value);
    /// Separated by white space.
    bool Read(std::string_view name, std::vector<float>& values);
    /// Separated by commas, since names may hold spaces.
    bool Read(std::string_view name, std::vector<std::string>& values);

    /// `names` are the enumerators' in order, from 0.
    template <class Enum>
    bool Read(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
        const int index = ReadChoice(name, names);
        if (index >= 0) value = static_cast<Enum>(index);
        return index >= 0;
    }
    /// A place in a rectangle as fractions from its bottom left: "x y", or "center", "top", "bottom-left" and so on.
    bool ReadAlignment(std::string_view name, Vec2& value);

    /// Logs that an attribute, which must be present, does not hold what it should. Gives false.
    bool Reject(std::string_view name, std::string_view expected);

private:
    const Attribute* Take(std::string_view name);
    int ReadChoice(std::string_view name, std::initializer_list<std::string_view> names);

    const std::vector<Attribute>& m_Own;
    const std::vector<Attribute>& m_OfNode;
};

/// "#RRGGBB" or "#RRGGBBAA".
bool ParseColor(std::string_view text, Color& color);
/// Numbers separated by white space.
bool ParseFloats(std::string_view text, std::vector<float>& values);
