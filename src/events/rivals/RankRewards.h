#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "events/rivals/RankRecords.h"

/// Tints the player's own row of the board, and their band of the rewards.
inline constexpr Color kOwnRowTint{225 / 255.f, 225 / 255.f, 0, 225 / 255.f};

/// How each kind of rank reward looks, and what it pays.
namespace RankRewards {

/// A band shows no more of its rewards than this, though it pays them all.
inline constexpr size_t kShown = 2;

/// Empty for an unknown kind.
Sprite Icon(const SingleRankReward& reward);
/// Such as "30", "3x" or "12H".
std::string ShortText(const SingleRankReward& reward);
/// The same with the reward's name.
std::string LongText(const SingleRankReward& reward);
/// An unknown kind or prop is logged and skipped.
void DealWithReward(const SingleRankReward& reward);

}  // namespace RankRewards
