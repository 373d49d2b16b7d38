/*
 * Loads the tables behind rewards, props and chests, and loads and saves what the player has of
 * them. LoadAllPropsConfigs has to come first, as it supplies the known ids and the level limits
 * that the inventory is checked against. LoadUserPropsInfor follows, and LoadBoosterSaveData after
 * it, because an equipped slot is kept only if its asset is in the inventory. Boosters and queued
 * chests are stored for each world, while cooldowns and the inventory each have one key for all
 * worlds.
 */
#include <set>

#include "engine/core/Log.h"
#include "framework/loop/TimeHelper.h"
#include "state/storage/Storage.h"

namespace {

// Ends at kLineCount itself, one above the highest line index.
constexpr Range kPropLine{0, kLineCount};
// The low end keeps a stored buff power from being zero or negative.
constexpr Range kPower{1e-9, 1e9};
constexpr int kWheelPrizes = 8;
constexpr int kWorldTypeCount = 3;

void CooldownTableForm(Fields& fields, NetWorkCDData& kind) {
    fields("CDType", kind.TypeStr);
    fields("EachCDUseLimit", kind.EachCDUseLimit);
    fields("DailyUseLimit", kind.DailyUseLimit);
    fields("CDMin", kind.CDDBScends, kCount);
    // The table gives minutes and the field holds seconds, so 5 becomes 300. The form changes the
    // record it is given, so it suits reading the table once and not writing.
    kind.CDDBScends *= 60;
}

void CooldownsForm(Fields& fields, OrderedMap<std::string, NetWorkCDData>& kinds) {
    // Loops over the kinds already in the map, so the table decides which exist: a stored kind
    // that the table lacks is ignored. The kind's name alone is the key of its time, and the other
    // keys add an ending, as in a kind "Wheel" with "WheelTotalCD".
    for (auto& [name, kind] : kinds) {
        fields.AsText(name, kind.UniversalTime);
        fields(name + "CurrentCD", kind.CurrentCD, {});
        fields(name + "EachCDUseCount", kind.EachCDUseCount, kCount);
        fields(name + "DailyUseCount", kind.DailyUseCount, kCount);
        fields(name + "TotalCD", kind.TotalCD);
        fields(name + "IsFirstTime", kind.IsFirstTime);
    }
}

void WheelPrizeForm(Fields& fields, TurntableData& prize) {
    fields("Type", prize.Type);
    fields("TypeSlot", prize.TypeSlot);
    fields("Num", prize.Num);
    fields("NumSlot", prize.NumSlot);
}

void HuntBoardForm(Fields& fields, TreasureData& board) {
    // Each read appends an element, so the board must come in empty; a second pass over the same
    // board would leave eight entries.
    for (const char* key : {"box1", "box2", "box3", "box4"}) fields(key, board.TreasureID.emplace_back(), {1, 16});
}

void FlyingBonusForm(Fields& fields, UFOSolotData& row) {
    fields("world", row.worldId);
    fields("ufoInterval", row.ufoInterval);
    fields("ufoVideoSlot", row.ufoVideoSlot);
    fields("ufoRegularSlot", row.ufoRegularSlot);
    fields("ufoRateSlot", row.ufoRateSlot);
    fields("ufoShareSlot", row.ufoShareSlot);
    fields("ufoAngelSlot", row.ufoAngelSlot);
    fields("ufoRewardMin", row.ufoRewardMin);
    fields("ufoRewardMax", row.ufoRewardMax);
    fields("ufoVideoBouns", row.ufoVideoBouns);
    fields("ufoCrystalBonus", row.ufoCrystalBonus);
    fields("ufoShareMaxAppear", row.ufoShareMaxAppear);
}

void BoosterForm(Fields& fields, BoosterDataInfo& row) {
    fields("Id", row.Id);
    fields("RewardType", row.RewardType);
    fields("RewardNum", row.RewardNum);
    fields("DiamondCost", row.DiamondCost);
}

// The row type is left open because prop rows and chest items share these columns and field names.
void EffectForm(Fields& fields, auto& row) {
    fields("id", row.StrId);
    fields("buffType", row.BuffType);
    fields("buffPower", row.BuffPower);
    fields("buffDuration", row.BuffDuration);
    fields("buffTarget", row.BuffTarget, kPropLine);
}

void PropTableForm(Fields& fields, PropsConfigs& row) {
    EffectForm(fields, row);
    fields("color", row.Worth);
}

void AssetTableForm(Fields& fields, PropsConfigs& row) {
    EffectForm(fields, row);
    fields("maxLevel", row.maxLevel);
    fields("buffPowerIndex", row.BuffPowerIndex);
}

void ChestItemForm(Fields& fields, ChestRewaradItem& row) {
    EffectForm(fields, row);
    fields("rarity", row.Rarity);
    fields("type", row.Type);
    fields("maxLevel", row.MaxLevel);
    fields("buffTargetWorld", row.BuffTargetWorld);
}

void ChestArgumentsForm(Fields& fields, ChestArguments& chests) {
    fields("enabled", chests.IsEnabled);
    fields("maxFreePerDay", chests.MaxFreePerDay);
    fields("freeChestInterval", chests.FreeChestInterval);
    fields("specialChestPrice", chests.SpecialChestPrice);
    // One ending stands for three columns: "RareChance" reads freeRareChance, regularRareChance
    // and specialRareChance. The fields must be passed in the order free, regular, special, as a
    // swap would still compile. The seven calls below cover 21 columns.
    const auto eachChest = [&](const std::string& ending, int& free, int& regular, int& special) {
        fields("free" + ending, free);
        fields("regular" + ending, regular);
        fields("special" + ending, special);
    };
    eachChest("CommonChance", chests.FreeCommonChance, chests.RegularCommonChance, chests.SpecialCommonChance);
    eachChest("RareChance", chests.FreeRareChance, chests.RegularRareChance, chests.SpecialRareChance);
    eachChest("EpicChance", chests.FreeEpicChance, chests.RegularEpicChance, chests.SpecialEpicChance);
    eachChest("RareGuarantee", chests.FreeRareGuarantee, chests.RegularRareGuarantee, chests.SpecialRareGuarantee);
    eachChest("EpicGuarantee", chests.FreeEpicGuarantee, chests.RegularEpicGuarantee, chests.SpecialEpicGuarantee);
    eachChest("ItemCount", chests.FreeItemCount, chests.RegularItemCount, chests.SpecialItemCount);
    eachChest("PityTimer", chests.FreePityTimer, chests.RegularPityTimer, chests.SpecialPityTimer);
}

void BoosterCountersForm(Fields& fields, BoosterSaveData& boosters) {
    fields("AllBoosterMultiplyNum", boosters.AllBoosterMultiplyNum, kCount);
    fields("FreeChestTodayOpenNum", boosters.FreeChestTodayOpenNum);
    fields("FreeChestPityTimer", boosters.FreeChestPityTimer);
    fields("CommonChestPityTimer", boosters.CommonChestPityTimer);
    fields("SpecialChestPityTimer", boosters.SpecialChestPityTimer);
}

/// A slot and an entry of the inventory differ only in the order of the level and the pieces.
void AssetForm(Fields& fields, PermanentProps& asset, bool levelFirst) {
    fields("StrId", asset.StrId);
    // StrId has to be read before this, since the level's upper limit comes from that asset's row.
    // An id without a row gets the general count limit, and when it is in the inventory
    // DropUnknownProps removes the entry afterwards.
    const PropsConfigs* row = GameDataUtils.PropsConfigsDir.Find(asset.StrId);
    const Range levels{0, row ? row->maxLevel : kCount.max};
    if (levelFirst) fields("CurrentLevel", asset.CurrentLevel, levels);
    fields("CurrentNumb", asset.CurrentNumb, kCount);
    if (!levelFirst) fields("CurrentLevel", asset.CurrentLevel, levels);
    fields("CurrentBuffPower", asset.CurrentBuffPower, kPower);
    fields("CurrentNeedPice", asset.CurrentNeedPice, kCount);
    fields("IsEquip", asset.IsEquip);
}

void SlotForm(Fields& fields, PermanentProps& slot) {
    AssetForm(fields, slot, true);
    // Ownership matters only for a slot that was just read and claims to be in use; empty slots
    // and writing pass by.
    if (!fields.IsReading() || !slot.IsEquip) return;
    // This list must already be loaded. If it were still empty, each equipped slot would fail the
    // test and be cleared.
    const auto& owned = GameDataUtils.PermanentPropsList;
    if (std::none_of(owned.begin(), owned.end(), [&](const auto& asset) { return asset.StrId == slot.StrId; })) {
        fields.Reject("a slot holds equipment that is not owned");
        slot = PermanentProps::EmptySlot();
    }
}

// Keeps the first entry for each known id and removes the rest: with A and B known, the list A, B,
// A, C becomes A, B. However many entries go, there is one report.
template <class Prop>
void DropUnknownProps(Fields& fields, std::vector<Prop>& props, const std::vector<std::string>& knownIds) {
    std::set<std::string> seen;
    // The test remembers what it has seen, and an id is added only once it is found to be known.
    // The set is captured by reference so that copies of the test made by the algorithm share it.
    const auto isBad = [&](const Prop& prop) {
        return !IsOneOf(prop.StrId, knownIds) || !seen.insert(prop.StrId).second;
    };
    if (std::erase_if(props, isBad) > 0) fields.Reject("a prop is unknown or listed twice");
}

void InventoryForm(Fields& fields, GameState& state) {
    fields.List("ConsumableProps", state.ConsumablePropsDir, [](Fields& entry, ConsumableProps& prop) {
        entry("StrId", prop.StrId);
        entry("CurrentNumb", prop.CurrentNumb, kCount);
    });
    fields.List("PermanentProps", state.PermanentPropsList,
                [](Fields& entry, PermanentProps& asset) { AssetForm(entry, asset, false); });
    // The clean-up is for stored data only; writing leaves the player's lists as they are.
    if (!fields.IsReading()) return;
    // Each list is held against its own ids, so a permanent prop listed among the consumables is
    // dropped too.
    DropUnknownProps(fields, state.ConsumablePropsDir, state.ConsumablePropsID);
    DropUnknownProps(fields, state.PermanentPropsList, state.PermanentPropsID);
}

void QueuedChestForm(Fields& fields, TreasureChestInfo& chest) { fields("treasureType", chest.treasureType); }

}  // namespace

void DBManager::LoadNetWorkCDData() {
    auto& kinds = GameDataUtils.m_NetWorkCDData;
    kinds.clear();
    for (auto& kind :
         ReadTable<NetWorkCDData>("Configs/NetWorkCDData", GameState::GetCDTypeCount(), CooldownTableForm)) {
        // Defaults for a kind that has no save yet: its time starts at the present.
        kind.UniversalTime = TimeHelper::ConvertDateTimeInt(Clock::Now());
        kind.IsFirstTime = true;
        kinds.emplace(kind.TypeStr, kind);
    }
    // Comes after the table is in the map, because CooldownsForm fills only the kinds it finds
    // there.
    ReadStoredRecord("NetWorkTime", kinds, CooldownsForm);
}

void DBManager::SaveNetWrokTime(JsonObject& out) {
    out.Set("NetWorkTime", WriteRecord(GameDataUtils.m_NetWorkCDData, CooldownsForm).Dump());
}

void DBManager::LoadTurntableData() {
    GameDataUtils.m_TurntableData = ReadTable<TurntableData>("Configs/TurntableData", kWheelPrizes, WheelPrizeForm);
}

void DBManager::LoadTreasureData() {
    GameDataUtils.m_TreasureData = ReadTable<TreasureData>("Configs/TreasureData", 1, HuntBoardForm);
}

void DBManager::LoadUFOSlotDataList() {
    GameDataUtils.m_UFOSolotData = ReadTable<UFOSolotData>("Configs/UFOSlotData", kWorldTypeCount, FlyingBonusForm);
}

void DBManager::LoadBoosterItemDataList() {
    GameDataUtils.BoosterItemDataList = ReadTable<BoosterDataInfo>("Configs/BoosterItemData", 1, BoosterForm);
}

void DBManager::LoadAllPropsConfigs() {
    const std::string path = "Configs/AllPropsConfigs";
    const JsonObject table = DeserializeObjectJsonObject(path);
    // Adds one array of the table to the shared map and returns the ids it added, in table order.
    // An id that is already in the map is logged and left out of the result, and an array that
    // yields no ids is reported.
    const auto add = [&](std::string_view arrayKey, Fields::Form<PropsConfigs> form) {
        std::vector<std::string> ids;
        for (const auto& row : ReadRecords<PropsConfigs>(table[arrayKey].AsArray(), Origin::Table(path), form)) {
            if (GameDataUtils.PropsConfigsDir.emplace(row.StrId, row).second) {
                ids.push_back(row.StrId);
            } else {
                Log::Error("配置表存在相同key {}", row.StrId);
            }
        }
        if (ids.empty()) Origin::Table(path).Reject(fmt::format("it has no {}", arrayKey));
        return ids;
    };
    // Without this a second load would find each id taken, and both id lists would come out empty.
    GameDataUtils.PropsConfigsDir.clear();
    // Both arrays go into one map, so an id found in both keeps its consumable row and is missing
    // from PermanentPropsID.
    GameDataUtils.ConsumablePropsID = add("ConsumableProps", PropTableForm);
    GameDataUtils.PermanentPropsID = add("PermanentProps", AssetTableForm);
}

void DBManager::LoadBoosterSaveData() {
    const std::string key = MigratedWorldKey("SaveBoosterData");
    const Origin origin = Origin::Stored(key);
    BoosterSaveData& boosters = GameDataUtils.m_BoosterSaveData;
    // Clears what another world may have left, since a world without a save would otherwise go on
    // with those values.
    boosters = {};
    boosters.AllBoosterMultiplyNum = 1;
    // Filled before reading, so a world without a save still has kSlotCount slots, all empty.
    boosters.EquipPermanentPropsList.assign(BoosterSaveData::kSlotCount, PermanentProps::EmptySlot());

    const JsonArray saved = isOldUser(key).value_or(JsonArray());
    // The record is an array with the counters first and the slots second. Without a save the
    // first element is no object, and the defaults above stay.
    if (saved[0].IsObject()) ReadRecord(saved[0].AsObject(), origin, boosters, BoosterCountersForm);
    ReadOver(saved[1].AsArray(), origin, boosters.EquipPermanentPropsList, SlotForm);
}

void DBManager::SaveBoosterData(JsonObject& out) {
    BoosterSaveData& boosters = GameDataUtils.m_BoosterSaveData;
    // The order of the two parts is the format that LoadBoosterSaveData reads by position.
    const JsonArray record{WriteRecord(boosters, BoosterCountersForm),
                           WriteRecords(boosters.EquipPermanentPropsList, SlotForm)};
    out.Set(WorldKey("SaveBoosterData"), record.Dump());
}

void DBManager::LoadUserPropsInfor() {
    // With no stored inventory the player must end up with empty lists, not with those from an
    // earlier load.
    GameDataUtils.ConsumablePropsDir.clear();
    GameDataUtils.PermanentPropsList.clear();
    // The whole game state is passed as the record, but InventoryForm fills only its two prop
    // lists. It also reads the known ids, which is why the configs must be loaded by now.
    ReadStoredRecord("UserPropsInfor", GameDataUtils, InventoryForm);
}

void DBManager::SaveUserPropsInfor(JsonObject& out) {
    out.Set("UserPropsInfor", WriteRecord(GameDataUtils, InventoryForm).Dump());
}

void DBManager::LoadChestArguments() {
    // front() needs at least one row; only the first is used.
    GameDataUtils.ChestArgumentsInfo =
        ReadTable<ChestArguments>("Configs/ChestArguments", 1, ChestArgumentsForm).front();
}

void DBManager::LoadChestRewardItemInfo() {
    GameState& state = GameDataUtils;
    state.AllChestRewardConfigsList = ReadTable<ChestRewaradItem>("Configs/ChestRewardItem", 1, ChestItemForm);
    state.CommonPropsConfigsList.clear();
    state.RarePropsConfigsList.clear();
    state.EpicPropsConfigsList.clear();
    // Items are changed by reference and copied into a rarity list after that, so the full list
    // and the copies both carry the name key. An item of some other rarity stays in the full list
    // alone and gets no name key here.
    for (ChestRewaradItem& item : state.AllChestRewardConfigsList) {
        if (item.Rarity == "Epic") {
            // An epic item has a text of its own, so "Hat" becomes "Hat_Name". Common and rare
            // items share one for each target: a target of 3 gives "props_0_3".
            item.NameStr = item.StrId + "_Name";
            state.EpicPropsConfigsList.push_back(item);
        } else if (item.Rarity == "Common" || item.Rarity == "Rare") {
            item.NameStr = "props_0_" + std::to_string(item.BuffTarget);
            (item.Rarity == "Common" ? state.CommonPropsConfigsList : state.RarePropsConfigsList).push_back(item);
        }
    }
}

void DBManager::LoadTreasureChestData() {
    // The list comes from the save alone, with no defaults laid under it, because the queue has no
    // fixed length.
    GameDataUtils.tcInfo = ReadStoredRecords<TreasureChestInfo>(WorldKey("SavaTreasureChestData"), QueuedChestForm);
}

void DBManager::SavaTreasureChestData(JsonObject& out) {
    out.Set(WorldKey("SavaTreasureChestData"), WriteRecords(GameDataUtils.tcInfo, QueuedChestForm).Dump());
}
