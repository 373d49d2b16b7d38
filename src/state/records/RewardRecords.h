#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The cooldown and daily use of the treasure hunt, the prize wheel or the free chest.
struct NetWorkCDData {
    /// The name of its CDType.
    std::string TypeStr;
    /// A time index in network time.
    int64_t UniversalTime = 0;
    int EachCDUseLimit = 0;
    int EachCDUseCount = 0;
    int DailyUseLimit = 0;
    int DailyUseCount = 0;
    /// The length of a cooldown, and what is left of the running one, in seconds.
    int64_t CDDBScends = 0;
    int64_t CurrentCD = 0;
    int64_t TotalCD = 0;
    /// CurrentCD as a clock text.
    std::string CDTimeStr;
    /// Never used yet.
    bool IsFirstTime = false;
};

/// A row of the booster shop.
struct BoosterDataInfo {
    int Id = 0;
    /// "AdsMoney", "Money", "Multiple" or "QuickRebirth".
    std::string RewardType;
    int RewardNum = 0;
    int DiamondCost = 0;
};

/// The limits of the booster shop's time jump that is paid with a video.
struct BoosterTimeJumpAdsInfo {
    int MaxAdsCountOneDay = 0;
    int CD = 0;
};

/// The limits of the time-jump prop that is paid with a video.
struct PropsAdsTimeJump {
    std::string strId;
    int MaxAdsCountOneDay = 0;
    int CD = 0;
};

/// An owned piece of equipment, or an equipment slot.
struct PermanentProps {
    /// Empty in an empty slot.
    std::string StrId;
    int CurrentLevel = 0;
    /// Pieces held toward the next level.
    int CurrentNumb = 0;
    float CurrentBuffPower = 0;
    /// Pieces that the next level takes.
    int CurrentNeedPice = 0;
    bool IsEquip = false;

    static PermanentProps EmptySlot() { return {"", 0, 0, 1, 0, false}; }
};

struct ConsumableProps {
    std::string StrId;
    /// The number held, minus one.
    int CurrentNumb = 0;
};

/// The boosters and equipment of one world.
struct BoosterSaveData {
    static constexpr int kSlotCount = 3;

    /// The permanent multiplier. 1 means none: the first purchase replaces it, later ones add to it.
    int AllBoosterMultiplyNum = 0;
    int FreeChestTodayOpenNum = 0;
    int FreeChestPityTimer = 0;
    int CommonChestPityTimer = 0;
    int SpecialChestPityTimer = 0;
    std::vector<PermanentProps> EquipPermanentPropsList;
};

/// What a prop or a piece of equipment does.
struct PropsConfigs {
    std::string StrId;
    /// "ProfitBoost", "ReducePrice", "AddCount" or "timeJump" for props; the first two or "ProfitSpeed" for equipment.
    std::string BuffType;
    /// For a time jump, its length in seconds.
    float BuffPower = 0;
    float BuffDuration = 0;
    /// A line, counted from 1.
    int BuffTarget = 0;
    /// Props only: the colour of the card.
    int Worth = 0;
    /// Equipment only: its last level, and the growth of its power with each.
    int maxLevel = 0;
    float BuffPowerIndex = 0;
};

/// The odds and sizes of the free, regular and special (deluxe) chests.
struct ChestArguments {
    bool IsEnabled = false;
    int MaxFreePerDay = 0;
    int FreeChestInterval = 0;
    int SpecialChestPrice = 0;
    int FreeCommonChance = 0;
    int FreeRareChance = 0;
    int FreeEpicChance = 0;
    int FreeRareGuarantee = 0;
    int FreeEpicGuarantee = 0;
    int RegularCommonChance = 0;
    int RegularRareChance = 0;
    int RegularEpicChance = 0;
    int RegularRareGuarantee = 0;
    int RegularEpicGuarantee = 0;
    int SpecialCommonChance = 0;
    int SpecialRareChance = 0;
    int SpecialEpicChance = 0;
    int SpecialRareGuarantee = 0;
    int SpecialEpicGuarantee = 0;
    int FreeItemCount = 0;
    int RegularItemCount = 0;
    int SpecialItemCount = 0;
    int FreePityTimer = 0;
    int RegularPityTimer = 0;
    int SpecialPityTimer = 0;
};

/// Something a chest can hold.
struct ChestRewaradItem {
    std::string StrId;
    /// "Common", "Rare" or "Epic".
    std::string Rarity;
    /// "Usable" (a prop) or "Special" (equipment).
    std::string Type;
    std::string MaxLevel;
    std::string BuffType;
    float BuffPower = 0;
    float BuffDuration = 0;
    /// A line, counted from 1.
    int BuffTarget = 0;
    std::string BuffTargetWorld;
    /// A key of the Assets chunk for an Epic item, of the propsStr chunk for the others.
    std::string NameStr;
};

/// A chest that the flying bonus dropped and that is still shut.
struct TreasureChestInfo {
    std::string treasureType;
};

/// The flying bonus in one type of world. The "slots" weigh its kinds.
struct UFOSolotData {
    int worldId = 0;
    float ufoInterval = 0;
    float ufoVideoSlot = 0;
    float ufoRegularSlot = 0;
    float ufoShareSlot = 0;
    float ufoAngelSlot = 0;
    float ufoRateSlot = 0;
    /// It pays the income of a random number of seconds between these.
    float ufoRewardMin = 0;
    float ufoRewardMax = 0;
    int ufoVideoBouns = 0;
    int ufoCrystalBonus = 0;
    int ufoShareMaxAppear = 0;
};

/// A prize of the wheel. TypeSlot weighs its kind, NumSlot the prize within its kind.
struct TurntableData {
    std::string Type;
    int TypeSlot = 0;
    int Num = 0;
    int NumSlot = 0;

    bool operator==(const TurntableData&) const = default;
};

/// A board of the treasure hunt: the four cells, from 1 to 16, that hide a treasure.
struct TreasureData {
    std::vector<int> TreasureID;
};
