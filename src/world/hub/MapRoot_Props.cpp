/*
 * Manages consumables and equipment, and fills the inventory from chests. Opening a chest picks
 * its odds, draws the items, adds each one to the inventory and then shows them all. Equipment is
 * held twice, in the list of owned pieces and as copies in the equipped slots, so each change to a
 * piece must reach both. A level-up also renews the lasting buff when the piece is equipped.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

// Ties the type named in a config to the buff it applies and to the event sent when a chest yields
// such a piece.
struct AssetKind {
    std::string_view buffType;
    const char* buffId;
    const char* foundEvent;
};

constexpr AssetKind kAssetKinds[] = {
    {"ProfitBoost", "EquipProfit", "asset_getAsset_profit"},
    {"ReducePrice", "EquipDiscount", "asset_getAsset_discount"},
    {"ProfitSpeed", "EquipSpeedUp", "asset_getAsset_speed"},
};

const AssetKind* FindAssetKind(std::string_view buffType) {
    for (const AssetKind& kind : kAssetKinds) {
        if (kind.buffType == buffType) return &kind;
    }
    return nullptr;
}

// The pointer leads into the vector itself, so it must not be kept across an insertion; null means
// the id is not there.
template <class Prop>
Prop* FindById(std::vector<Prop>& props, const std::string& id) {
    const auto found = std::find_if(props.begin(), props.end(), [&id](const Prop& prop) { return prop.StrId == id; });
    return found == props.end() ? nullptr : &*found;
}

/// As a multiplier of the profit, the cost or the cycle.
float PowerAtLevel(const PropsConfigs& config, int level) {
    // Level 1 gives BuffPower itself. With a power of 2 and an index of 1.5, level 2 gives 3,
    // which for "ProfitSpeed" becomes a cycle of one third.
    const float power = config.BuffPower * std::pow(config.BuffPowerIndex, static_cast<float>(level - 1));
    if (config.BuffType == "ReducePrice") return RemainingCost(power);
    return config.BuffType == "ProfitSpeed" ? 1 / power : power;
}

/// The slots hold copies. False when the piece is in none.
bool UpdateEquippedCopy(const PermanentProps& asset) {
    PermanentProps* copy = FindById(GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList, asset.StrId);
    // Replaces the whole record, count and level included, so the slot cannot fall behind the
    // owned piece.
    if (copy) *copy = asset;
    return copy != nullptr;
}

/// These two give true for the first of its kind.
bool AddConsumable(const std::string& id) {
    auto& owned = GameDataUtils.ConsumablePropsDir;
    if (ConsumableProps* prop = FindById(owned, id)) {
        ++prop->CurrentNumb;
        return false;
    }
    // New consumables go to the front of the list, whereas new equipment is appended.
    owned.insert(owned.begin(), {id, 0});
    return true;
}

bool AddAssetPiece(const std::string& id) {
    if (PermanentProps* asset = FindById(GameDataUtils.PermanentPropsList, id)) {
        ++asset->CurrentNumb;
        UpdateEquippedCopy(*asset);
        return false;
    }
    // An id without a config adds nothing, and the false it gives also keeps the update event from
    // being sent.
    const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(id);
    if (!config) {
        Log::Error("There is no equipment named {}", id);
        return false;
    }
    // The 2 pieces needed at level 1 follow the rule of AssetsLevelUp, two to the power of the
    // level.
    GameDataUtils.PermanentPropsList.push_back(
        {.StrId = id, .CurrentLevel = 1, .CurrentBuffPower = PowerAtLevel(*config, 1), .CurrentNeedPice = 2});
    return true;
}

// The list must hold at least one item, as at() throws on an empty one.
const ChestRewaradItem& DrawFrom(const std::vector<ChestRewaradItem>& items) {
    return items.at(Random::Range(0, static_cast<int>(items.size())));
}

void AddToInventory(const ChestRewaradItem& item) {
    // "Special" alone means equipment; every other type is added as a consumable and sends no
    // found event.
    const bool isAsset = item.Type == "Special";
    if (const AssetKind* kind = FindAssetKind(item.BuffType); isAsset && kind) {
        GameController::GAEvent(kind->foundEvent);
    }
    MapRoot::AddDefineProps(isAsset ? PropsType::Permanent : PropsType::Consumable, item.StrId);
}

}  // namespace

// The event goes out only for the first of its kind; a further copy just raises a count.
void MapRoot::AddDefineProps(PropsType kind, const std::string& id) {
    const bool isNew = kind == PropsType::Consumable ? AddConsumable(id) : AddAssetPiece(id);
    if (isNew) Events::DisPatchEvent("UpdatePropBtnShow");
}

std::string MapRoot::BaseAssetStrIdGetBuffStr(std::string_view buffType) {
    const AssetKind* kind = FindAssetKind(buffType);
    return kind ? kind->buffId : "";
}

// Looks at the power of the next level, not the current one. Only price reductions have such a
// limit. The pieces in hand play no part, so the caller has to compare them with CurrentNeedPice.
bool MapRoot::CanAssetLevelUp(const PermanentProps& asset) {
    const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(asset.StrId);
    // A stored factor of 1 would read as "no discount".
    return config && (config->BuffType != "ReducePrice" || ToFactor(PowerAtLevel(*config, asset.CurrentLevel + 1)) > 1);
}

// Works on its own copy of the piece, which then overwrites the owned record whole. The caller
// must therefore pass an up-to-date one, or newer counts are lost.
bool MapRoot::AssetsLevelUp(PermanentProps asset) {
    PermanentProps* owned = FindById(GameDataUtils.PermanentPropsList, asset.StrId);
    if (!owned || !CanAssetLevelUp(asset)) return false;

    const PropsConfigs& config = GameDataUtils.PropsConfigsDir.at(asset.StrId);
    // The level goes up first because the next need and power are derived from it, while the old
    // need is still what gets paid. Level 1 with 5 pieces and a need of 2 becomes level 2 with 3
    // left and a need of 4.
    ++asset.CurrentLevel;
    asset.CurrentNumb -= asset.CurrentNeedPice;
    asset.CurrentNeedPice = Truncate(std::exp2(asset.CurrentLevel));
    asset.CurrentBuffPower = PowerAtLevel(config, asset.CurrentLevel);
    *owned = asset;

    if (UpdateEquippedCopy(asset)) {
        const std::string buffId = BaseAssetStrIdGetBuffStr(config.BuffType);
        const int line = config.BuffTarget - 1;
        BuffOverDepachEvent(buffId, line);
        AddLastingBuff(buffId, asset.CurrentBuffPower, line);
        Events::DisPatchEvent("updateAssetIconData");
    }
    return true;
}

// "Deluxe" takes the Special fields. Any other name leaves the odds as they were, so only these
// three may be passed.
void MapRoot::CountChestChance(std::string_view chestType) {
    const ChestArguments& odds = GameDataUtils.ChestArgumentsInfo;
    if (chestType == "Free") {
        m_ChestOdds = {odds.FreeCommonChance, odds.FreeRareChance, odds.FreeEpicChance, odds.FreeItemCount};
    } else if (chestType == "Regular") {
        m_ChestOdds = {odds.RegularCommonChance, odds.RegularRareChance, odds.RegularEpicChance, odds.RegularItemCount};
    } else if (chestType == "Deluxe") {
        m_ChestOdds = {odds.SpecialCommonChance, odds.SpecialRareChance, odds.SpecialEpicChance, odds.SpecialItemCount};
    }
}

std::vector<ChestRewaradItem> MapRoot::OpenChestGetReward(std::string_view chestType) {
    CountChestChance(chestType);
    // The chances are stacked as weights and need not add up to 100. Epic 5, rare 25 and common 70
    // give the bounds 5, 30 and 100, so a roll of 12 is rare.
    const float epicBound = static_cast<float>(m_ChestOdds.epicChance);
    const float rareBound = epicBound + static_cast<float>(m_ChestOdds.rareChance);
    const float allChangeNum = rareBound + static_cast<float>(m_ChestOdds.commonChance);

    std::vector<ChestRewaradItem> items;
    bool hasEpic = false;
    for (int draw = 0; draw < m_ChestOdds.rewardItemCount; ++draw) {
        const float roll = Random::Range(0.0f, allChangeNum);
        hasEpic |= roll <= epicBound;
        items.push_back(DrawFrom(roll <= epicBound   ? GameDataUtils.EpicPropsConfigsList
                                 : roll <= rareBound ? GameDataUtils.RarePropsConfigsList
                                                     : GameDataUtils.CommonPropsConfigsList));
    }
    // The chest guide goes on to explain equipment, so its chest must hold some.
    if (!items.empty() && !hasEpic && stepIsFinish(GuideType::chest) == 1) {
        // Replaces the last draw instead of adding one, so the chest keeps its item count.
        items.back() = DrawFrom(GameDataUtils.EpicPropsConfigsList);
        Log::Info("新手引导保底启动!");
    }
    // Done after the replacement above, so the item that was swapped out never reaches the
    // inventory.
    for (const ChestRewaradItem& item : items) AddToInventory(item);
    Game().OpenShowRewardItemPanel(items);
    return items;
}
