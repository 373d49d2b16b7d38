#pragma once

/// What a row of the booster shop sells: the values of BoosterDataInfo::RewardType.
namespace BoosterKind {

/// RewardNum minutes of production, for a video.
inline constexpr char kVideoTimeJump[] = "AdsMoney";
/// RewardNum days of production.
inline constexpr char kTimeJump[] = "Money";
/// RewardNum points of the permanent multiplier.
inline constexpr char kMultiplier[] = "Multiple";
/// A rebirth that keeps the lines.
inline constexpr char kQuickRebirth[] = "QuickRebirth";

}  // namespace BoosterKind
