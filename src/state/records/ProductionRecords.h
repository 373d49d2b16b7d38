#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"

/// What a line starts with, and returns to at a rebirth.
struct WorldProductionData {
    int ID = 0;
    int Level = 0;
    int ExtraLevel = 0;
    /// Becomes the line's MilestoneMax.
    int Milestone = 0;
    int FloorIndex = 0;
    bool Active = false;
    bool Auto = false;
    float OutTime = 0;
    int SpeedUpInProfit = 1;
    BigInteger Price;
    BigInteger Cost;
};

/// The live state of one production line. A "price" is what the line pays; a "cost" is what the player pays.
struct ProductionData {
    int ID = 0;
    /// Levels bought, and levels granted on top. Payout and milestones count both; the cost only the first.
    int Level = 0;
    int ExtraLevel = 0;
    /// The total level of the next milestone, and the length of the step that leads to it.
    int MilestoneTargetLevel = 0;
    int MilestoneTargetDistance = 0;
    int MilestoneMax = 0;
    int Milestone = 0;
    int FloorIndex = 0;
    /// Unlocked.
    bool Active = false;
    /// Run by a manager.
    bool Auto = false;
    /// The cycle is as short as it can get.
    bool IsSpeedMax = false;
    /// A cycle started by a tap is running.
    bool IsClicking = false;
    /// In thousandths: multiplies the payout when the cycle first reaches its shortest.
    BigInteger FirstSpeedMaxMul;
    /// The cycle's length and its elapsed part, in seconds.
    float OutTime = 0;
    float CurrentOutTiem = 0;
    /// Levels bought by one press.
    int TargetLevel = 0;
    /// The payout of one level, of all levels, and of all levels after the multipliers.
    BigInteger StartPrice;
    BigInteger MathfPrice;
    BigInteger Price;
    /// The cost of the first level, of the next one, of the last one bought, and of the next press after discounts.
    BigInteger StartCost;
    BigInteger MathfCost;
    BigInteger RealCost;
    BigInteger Cost;

    int TotalLevel() const { return Level + ExtraLevel; }
};

/// How a line's cost grows.
struct ProductionMathfNew {
    int ProductionID = 0;
    /// The growth over k levels, in millionths, for k = 1..9, 10..90, 100..900, 1000..9000, 10000 and 20000.
    std::map<int, BigInteger> MathfNub;
};

/// The sums of a line's cost factors over 1, 10, 100, 1000 and 5000 levels.
struct EquationList {
    std::vector<BigInteger> Equation;
};

/// One buff slot of a line.
struct BaseBuff {
    /// The buff is running out.
    bool HasDuration = false;
    std::string BuffStrId;
    /// Seconds left.
    float Duration = 0;
    bool isSaveDB = false;
    /// The power: 2 for a doubling.
    double BuffTargetNum = 0;
    BigInteger AddProfitNum;
};

struct MilestoneData {
    int ID = 0;
    /// The line whose level counts; negative for the lowest of all lines.
    int UnLockID = 0;
    bool Complete = false;
    int UnLockLevel = 0;
    /// "ProfitBoost" or "ProfitSpeed".
    std::string BuffType;
    /// The line that gains; -1 for all.
    int BuffTarget = 0;
    double BuffPower = 0;
    std::string LanguageKey;
};

/// One page of a group's milestones, with copies of its own.
struct DispersionMilestoneData {
    static constexpr int kPageSize = 4;

    int ID = 0;
    std::vector<MilestoneData> ViewData;
};
