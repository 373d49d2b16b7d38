#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"

class BigInteger;
struct ConsumableProps;
struct PropsConfigs;

/// The rules of the consumable props that the player holds. They come in through MapRoot::AddDefineProps.
namespace PropInventory {

/// Makes the inventory's list fill itself again.
inline constexpr char kChangedEvent[] = "upgradePropsListController";
inline constexpr char kVideoJumpId[] = "TJ-30Min";
/// The jump that the inventory's own video row pays, as long as its prop.
inline constexpr int kVideoJumpMinutes = 30;

std::string HourJumpId(int hours);
bool IsTimeJump(const PropsConfigs& prop);
/// What a time jump would pay now.
BigInteger ValueOf(const PropsConfigs& timeJump);

/// Newest first. Outside the main world only time jumps can be used.
std::vector<ConsumableProps> UsableHere();
/// Applies a prop and takes one of it.
void Use(const std::string& id);
/// Takes one of a prop, if the player holds any.
void RemoeveRewardProp(const std::string& id);
/// Adds a time jump's money and shows it with the jump's picture.
void PayTimeJump(const BigInteger& money, int64_t seconds);

}  // namespace PropInventory
