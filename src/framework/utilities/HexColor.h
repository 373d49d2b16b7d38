#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

/// Colours as exactly eight hexadecimal digits, RRGGBBAA.
namespace HexColor {

bool IsHexColor(std::string_view strInput);
/// Anything else is logged and gives white.
Color HexToColor(std::string_view hex);
std::string ColorToHex(Color color);

}  // namespace HexColor
