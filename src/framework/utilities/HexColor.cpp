/*
 * Converts colours to and from strings of hexadecimal digits, checking the form before it parses.
 */
#include "framework/utilities/HexColor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Properties.h"

bool HexColor::IsHexColor(std::string_view strInput) {
    return strInput.size() == 8 && strInput.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

Color HexColor::HexToColor(std::string_view hex) {
    Color color;
    // The "#" is added here, so eight digits that bring their own make nine characters and fail
    // the check.
    if (!IsHexColor(hex) || !ParseColor("#" + std::string(hex), color)) Log::Error("填写的颜色格式错误   {}", hex);
    return color;
}

std::string HexColor::ColorToHex(Color color) {
    // Clamping keeps each channel to two digits: 1.5 gives FF, and 0.5 gives 127.5, which rounds
    // to 128, written 80.
    const auto byte = [](float channel) { return Truncate(std::nearbyint(Clamp01(channel) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}
