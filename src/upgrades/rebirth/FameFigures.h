#pragma once

#include <string>
#include "engine/core/BigInteger.h"

/// What the fame page and the rebirth's dialogs must agree on.
namespace FameFigures {

/// A rebirth is advised once it multiplies profits by this much.
constexpr double kWorthwhileGrowth = 2;
bool IsRebirthWorthwhile();

/// Fame as it is shown: less than a whole point is none.
BigInteger Shown(const BigInteger& fame);
/// What a rebirth would add now, the first one's bonus included.
BigInteger ToGain();

/// The diamonds for the fame of a rebirth without the rebirth. A promotion lowers them in the main world.
int DiamondPrice(bool isDiscounted);
bool IsDiscounted();

/// Sends an analytics event under its name for the main world or the underground. Event worlds send none.
void Report(const std::string& key);

}  // namespace FameFigures
