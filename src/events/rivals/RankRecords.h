#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

/// A generated rival, and also a row of the board.
struct RankAIConfig {
    /// 0 for the player.
    int ID = 0;
    bool IsPlayer = false;
    /// The place in the last sort, from 1.
    int RankPos = 0;
    std::string Name;
    /// The minutes of event time after which the rival exists.
    int64_t AppearTime = 0;
    int StartScore = 0;
    int curScore = 0;
    /// The score grows by AccelNum x minutes^AccelPower, up to EndNum x 10^EndPower.
    float AccelNum = 0;
    float AccelPower = 0;
    float EndNum = 0;
    float EndPower = 0;
};

/// A first and a second half of a rival's name.
struct RankAINameConfig {
    std::string NameA;
    std::string NameB;
};

struct SingleRankReward {
    /// "Chest", "Crystal", "Multiplier" or "TimeJump".
    std::string RewardType;
    /// The chest's kind, the multiplier's points or the time jump's prop.
    std::string RewardPara;
    int RewardNum = 0;
};

/// The rewards of a band of places.
struct RankRewardConfig {
    static constexpr int kNoBound = -1;

    int ID = 0;
    /// The best and the worst place.
    int Ranking_Up = 0;
    int Ranking_Down = 0;
    std::vector<SingleRankReward> rewardList;

    /// The band reaches to the end of the board: its worst place is kNoBound, or the largest int.
    bool IsOpenEnded() const { return Ranking_Down == kNoBound || Ranking_Down == std::numeric_limits<int>::max(); }
    bool Covers(int place) const { return place >= Ranking_Up && (IsOpenEnded() || place <= Ranking_Down); }
};
