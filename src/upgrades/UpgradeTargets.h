#pragma once

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

/// What a manager or a fame upgrade acts on: one of the lines, counted from 0, or one of the two below.
namespace UpgradeTargets {

constexpr int kAllLines = -1;
constexpr int kFame = -2;

/// The two lists show no more rows than this.
constexpr size_t kMostRowsListed = 15;

/// 0 to 9 for the lines, then 10 for all lines and 11 for fame: the order of the icons, portraits and voices.
int Ordinal(int target);
Sprite Icon(int target);
/// The key of the target's entry among the world's names that start with `prefix`.
std::string NameKey(std::string_view prefix, int target);
/// The key of the target's own name, and the text of such a key.
std::string TitleKey(int target);
std::string Title(const std::string& key);
/// What an upgrade of that type and power does, in words. Empty for an unknown type.
std::string EffectText(const std::string& type, const std::string& power);

/// An upper line of an event world, which the player does not own yet.
bool IsOutOfReach(int target);

}  // namespace UpgradeTargets
