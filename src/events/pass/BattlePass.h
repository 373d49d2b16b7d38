#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The rules of the monthly pass. Its points are the event scores, and it starts over with each calendar month.
namespace BattlePass {

enum class Track { Free, Premium };

/// What a level gives of one item. For a time jump, `count` is its days.
struct Reward {
    std::string itemID;
    int count = 0;

    bool IsTimeJump() const { return itemID != "Diamond" && itemID != "Multiplier"; }
    /// Such as "50", "3x" or "2D".
    std::string AmountText() const;
};

/// Starts a new pass if the month has changed, takes in the running event's score, and works out
/// GameDataUtils.currentBattlePassLv.
void Refresh();
int64_t SecondsLeftInMonth();

/// One reward on the free track, two on the premium one, and none where the table has none.
std::vector<Reward> Rewards(Track track, int level);
/// The level is reached, and the track is open.
bool IsUnlocked(Track track, int level);
bool IsClaimed(Track track, int level);
/// The lowest level with a reward that waits to be claimed.
std::optional<int> FirstWaitingLevel();
/// Marks the reward, grants it with its pop-ups, and saves both. Does nothing unless it waits to be claimed.
void Claim(Track track, int level);

}  // namespace BattlePass
