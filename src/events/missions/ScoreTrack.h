#pragma once

#include <string>

#include "engine/render/Sprite.h"

struct MissionScoreReward;

/// The rewards that an event's score unlocks one after another: their state, their look and what they pay.
/// A reward of an unknown kind counts as diamonds.
namespace ScoreTrack {

bool IsUnlocked(const MissionScoreReward& reward);
bool IsClaimed(const MissionScoreReward& reward);
/// Never once the event is over, because its end clears the claimed marks and leaves the score.
bool CanClaim(const MissionScoreReward& reward);
/// Pays the reward and marks it. Does nothing, and gives false, unless CanClaim.
bool Claim(const MissionScoreReward& reward);

Sprite Icon(const MissionScoreReward& reward);
std::string Name(const MissionScoreReward& reward);
/// Such as "30", "4H" or a money text.
std::string CountText(const MissionScoreReward& reward);

}  // namespace ScoreTrack
