/*
 * Moves assets in and out of slots by keeping two places in step: the inventory record's IsEquip
 * flag and the world's slot copy. Equip and Unequip change the record first, write it over the
 * slot, and then adjust the buff and the icon of the asset's line. Reads follow the id in a slot
 * back to the inventory, so callers never get the slot's own numbers.
 */
#include "rewards/equipment/EquipmentRules.h"

#include <algorithm>
#include <tuple>

#include "game/controller/GameController.h"
#include "rewards/equipment/ProductBuffIconItem.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

std::vector<PermanentProps>& Slots() { return GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList; }

const PropsConfigs& ConfigOf(const PermanentProps& asset) { return GameDataUtils.PropsConfigsDir.at(asset.StrId); }

// The pointer reaches into the inventory's vector, so do not hold it across anything that adds or
// removes assets. An owned asset without a config counts as missing, which lets ConfigOf use at()
// on what is found here.
PermanentProps* FindRecord(const std::string& id) {
    std::vector<PermanentProps>& owned = GameDataUtils.PermanentPropsList;
    const auto asset = std::ranges::find(owned, id, &PermanentProps::StrId);
    return asset != owned.end() && GameDataUtils.PropsConfigsDir.Find(id) ? &*asset : nullptr;
}

/// The greater comes first.
std::tuple<int, int, int, int> SortKey(const PermanentProps& asset, EquipmentRules::SortOrder order) {
    // Equal levels and piece counts tie here, and the stable sort then keeps the inventory's
    // order.
    if (order == EquipmentRules::SortOrder::ByLevel) return {0, asset.CurrentLevel, asset.CurrentNumb, 0};
    const PropsConfigs& config = ConfigOf(asset);
    // The effect outranks the level: a ReducePrice asset at level 1 comes before a ProfitSpeed one
    // at level 9.
    const int effectRank = config.BuffType == "ReducePrice" ? 2 : config.BuffType == "ProfitSpeed" ? 1 : 0;
    return {effectRank, asset.CurrentLevel, asset.CurrentNumb, config.BuffTarget};
}

}  // namespace

const PermanentProps* EquipmentRules::FindOwned(const std::string& id) { return FindRecord(id); }

const PermanentProps* EquipmentRules::InSlot(int slot) {
    const PermanentProps& copy = Slots().at(slot);
    // A slot whose asset cannot be found also reads as free, so Equip may overwrite it.
    return copy.IsEquip ? FindRecord(copy.StrId) : nullptr;
}

std::optional<int> EquipmentRules::GetCanEquiIndex() {
    for (int slot = 0; slot < BoosterSaveData::kSlotCount; ++slot) {
        if (!InSlot(slot)) return slot;
    }
    return {};
}

std::vector<PermanentProps> EquipmentRules::Collection(SortOrder order) {
    std::vector<PermanentProps> assets = GameDataUtils.PermanentPropsList;
    // Dropping ids without a config also keeps SortKey's lookup from throwing.
    std::erase_if(assets, [](const PermanentProps& asset) { return asset.IsEquip || !FindRecord(asset.StrId); });
    std::ranges::stable_sort(assets, std::greater(),
                             [order](const PermanentProps& asset) { return SortKey(asset, order); });
    return assets;
}

void EquipmentRules::Equip(const std::string& id) {
    PermanentProps* asset = FindRecord(id);
    const std::optional<int> slot = GetCanEquiIndex();
    if (!asset || asset->IsEquip || !slot) return;
    asset->IsEquip = true;
    // Copied after the flag is set, because InSlot judges the slot by the copy's IsEquip.
    Slots()[*slot] = *asset;

    const PropsConfigs& config = ConfigOf(*asset);
    // The table counts lines from 1 and the buffs from 0, so target 4 acts on index 3.
    MapRoot::Instance()->AddLastingBuff(MapRoot::BaseAssetStrIdGetBuffStr(config.BuffType), asset->CurrentBuffPower,
                                        config.BuffTarget - 1);
    Game().OpenProductLineAssetIcon(config);
    Game().ChangeExpand(GameDataUtils.m_ExpandByIndex);
}

void EquipmentRules::Unequip(const std::string& id) {
    PermanentProps* asset = FindRecord(id);
    const auto slot =
        std::ranges::find_if(Slots(), [&id](const PermanentProps& copy) { return copy.IsEquip && copy.StrId == id; });
    if (!asset || slot == Slots().end()) return;
    // Cleared before the copy is written, which is what frees the slot.
    asset->IsEquip = false;
    *slot = *asset;

    const PropsConfigs& config = ConfigOf(*asset);
    MapRoot::BuffOverDepachEvent(MapRoot::BaseAssetStrIdGetBuffStr(config.BuffType), config.BuffTarget - 1);
    ProductBuffIconItem::RemoveFromLine(config.BuffTarget - 1, id);
    Game().ChangeExpand(GameDataUtils.m_ExpandByIndex);
}

void EquipmentRules::ShowLineIcons() {
    for (int slot = 0; slot < BoosterSaveData::kSlotCount; ++slot) {
        // Only icons are put back here; no buff is added a second time.
        if (const PermanentProps* asset = InSlot(slot)) Game().OpenProductLineAssetIcon(ConfigOf(*asset));
    }
}
