#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rewards/equipment/EquipmentRules.h"

class CollectionItem;

/// The booster panel's equipment: three slots over the collection of the other assets. Tapping a card selects its
/// asset and opens the detail dialog, whose buttons act through this tab.
class EquipmentTab : public Component {
public:
    void Awake() override;

    void UpdateAssetsContent();
    void OpenFirstAsset();
    /// Opens the detail dialog for the selected asset, or closes it.
    void OpenCloseAssetsTips(bool on) const;
    /// Equips the selected asset. With every slot taken, asks for the slot to give up instead.
    void EquipAsset();
    void DemountAsset();
    /// The overlay covers the collection while the selected asset waits for a slot.
    void SetClickShieldObjOpenClose(bool on) const;

private:
    /// Lists the assets that are not equipped, in the chosen order.
    void AssetsCellSort();
    void ChangeAssetsStorType();
    void OpenAssetsTips(std::string assetId);
    void CloseAsstsTips() const;
    void SwapSelectedFor(const std::string& equippedId);

    std::vector<Ref<CollectionItem>> collectionItems;
    std::vector<Ref<CollectionItem>> CollectionItemList;
    Ref<Node> ClickShieldObj;
    EquipmentRules::SortOrder TypeIndex = EquipmentRules::SortOrder::ByEffect;
    std::string m_SelectedId;
};
