#pragma once

/// The current world's permanent profit multiplier, whose points come from the booster shop and from rewards.
namespace PermanentMultiplier {

/// Adds points, re-skins the lines and applies the new total to them. The caller shows its own pop-up.
/// The first grant replaces the neutral 1: it leaves `points`, not one more.
void Grant(int points);
/// What the lines are multiplied by. In the main world that includes the monthly pass's points.
int Total();

}  // namespace PermanentMultiplier
