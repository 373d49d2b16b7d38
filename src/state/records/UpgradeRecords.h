#pragma once

#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/render/Sprite.h"

/// A manager upgrade, bought with money.
struct VipUpgradeData {
    int Id = 0;
    BigInteger Price;
    /// "ProfitBoost", "FameBoost", "AutoCollect" or "ReducePrice".
    std::string VipType;
    /// A line; -1 for all lines, -2 for the fame manager.
    int vipTargetProductID = 0;
    float VipPower = 0;
    /// The rank among the upgrades of the same target, from 1.
    int Level = 0;
};

/// An upgrade bought with fame.
struct FameUpgradeData {
    int Id = 0;
    BigInteger Price;
    /// "ProfitBoost", "FameBoost", "AddCount" or "ReducePrice".
    std::string Type;
    /// A line; -1 for all lines.
    int TargetProductID = 0;
    float Power = 0;
};

/// One level of a line's counselor.
struct CounselorCostData {
    int id = 0;
    int multipleNum = 0;
    int ticketsCost = 0;
};

/// What the player has bought in the current world.
struct PlayerUpgradeData {
    /// The lists that go by manager target are indexed by target + kTargetOffset.
    static constexpr int kTargetOffset = 2;
    static constexpr int kTargetCount = 12;

    /// By table row.
    std::vector<bool> HadBoughtVipUpgrade;
    std::vector<bool> HadBoughtFameUpgrade;
    /// By manager target: upgrades bought.
    std::vector<int> VipCurrentLevel;
    /// By line; 0 is no counselor.
    std::vector<int> CounselorCurrentLevelList;
    /// By manager target: the manager's entrance has been shown.
    std::vector<bool> VipIsFirsShowList;
};

/// A row of the manager list, as shown.
struct VipUpgradeCellInfo {
    int Id = 0;
    std::string buffType;
    std::string managerStr;
    Sprite iconSprite;
    Sprite lineSprite;
    std::string buttonSpName;
    std::string cellNameStr;
    std::string celllevel;
    std::string cellPower;
    std::string introduceStr;
    std::string introduceStr_1;
    BigInteger cost;
};

/// A row of the fame-upgrade list, as shown.
struct FameUpgradeCellInfo {
    int Id = 0;
    int productionID = 0;
    Sprite iconSprite;
    std::string cellNameStr;
    BigInteger cost;
    std::string dataTypeStr;
    float power = 0;
};

/// A row of the counselor list, as shown.
struct CounselorCellData {
    int ID = 0;
    std::string ProductionNameStr;
    std::vector<int> LevelMultipleNum;
    int CurrentMulNum = 0;
    int TicketsCost = 0;
    Sprite IconSp;
};

/// A building, and how it is unlocked.
struct TowerUnlockDataInfo {
    int Id = 0;
    /// "Money" (by lifetime earnings), "Diamond" or "Cash" (the offer's building).
    std::string UnlockType;
    BigInteger UnlockMoney;
    int UnlockCostDiamond = 0;
    /// 0 to 2.
    int Rarity = 0;
    int bar = 0;

    /// The row of the offer's building, which follows the table's own.
    static TowerUnlockDataInfo Offer(int id) { return {id, "Cash", {}, 0, 2, -1}; }
};

struct UnlcokTowerData {
    bool IsUnlock = false;
};

/// The timed skill of a manager: rows 0 to 9 are the lines', 10 and 11 those of the two on the roof.
struct VIPSkillInfo {
    int ProductLineId = 0;
    /// "Boost", "Discount", "Speed", "UFObonus" or "Famebonus".
    std::string SkillTypeStr;
    float SkillValue = 0;
    /// Seconds of effect, and of cooldown after it.
    int EffectTime = 0;
    int CDTime = 0;
};

struct VipSkillData {
    /// Seconds left in the current state.
    float StageTime = 0;
    /// "CanActive", "Active" or "NotActive" (cooling down).
    std::string CurrentState = "CanActive";
    /// The bonus given on activation, to be taken back.
    BigInteger AddProfitNum;
};
