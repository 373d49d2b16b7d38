#pragma once

#include <optional>
#include <string>
#include <vector>

struct PermanentProps;

/// Putting the player's assets into the three slots and taking them out.
///
/// The inventory is shared by all worlds and is the only true record of an asset. A slot's copy is saved with one
/// world and misses the pieces that were found in the others, so it only ever says which asset is in the slot.
namespace EquipmentRules {

enum class SortOrder { ByEffect, ByLevel };

/// The inventory's record. Null for an asset that the player does not own, or that the table does not know.
const PermanentProps* FindOwned(const std::string& id);
/// Null for a free slot.
const PermanentProps* InSlot(int slot);
/// The first free slot.
std::optional<int> GetCanEquiIndex();
/// The assets that are not equipped, the best first.
std::vector<PermanentProps> Collection(SortOrder order);

/// Puts an asset into the first free slot, and its effect and icon on its line. Nothing happens to one that is
/// equipped already, or without a free slot.
void Equip(const std::string& id);
/// Undoes that. Nothing happens to an asset that is in no slot.
void Unequip(const std::string& id);
/// For the start of a scene: the icons of what was equipped before.
void ShowLineIcons();

}  // namespace EquipmentRules
