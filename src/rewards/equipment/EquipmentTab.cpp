/*
 * Shows the equipped cards above a sorted grid of the rest, and equips, unequips and swaps through
 * EquipmentRules. A tap normally stores the card's id and opens the tips panel, and EquipAsset or
 * DemountAsset later acts on that stored id. With all slots full, EquipAsset raises the click
 * shield instead, and the next card tapped is the one to give up. Whether the shield is active is
 * the only record that a swap is pending.
 */
#include "rewards/equipment/EquipmentTab.h"

#include "engine/core/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "rewards/equipment/CollectionItem.h"
#include "state/records/RewardRecords.h"

REGISTER_COMPONENT(EquipmentTab);

using EquipmentRules::SortOrder;

void EquipmentTab::Awake() {
    collectionItems = Find("EquipagePanel")->GetAllInChildren<CollectionItem>(true);
    for (const Ref<CollectionItem>& card : collectionItems) card->Init({this, &EquipmentTab::OpenAssetsTips});
    ClickShieldObj = Find("ClickShieldObj");
    // A tap on the shield itself calls the swap off.
    ClickShieldObj->Find<Button>("")->OnClick({this, [this] { SetClickShieldObjOpenClose(false); }});
    GameController::WireButton(Find<Button>("CollectionBanner/TypeButton"),
                               {this, &EquipmentTab::ChangeAssetsStorType});
}

void EquipmentTab::UpdateAssetsContent() {
    AssetsCellSort();
    Find<ScrollRect>("CollectionContent")->ScrollToTop();
    // The order of these cards is the order of the slots. There must not be more cards than saved
    // slots, since InSlot reads them with at().
    for (int slot = 0; slot < std::ssize(collectionItems); ++slot) {
        const PermanentProps* asset = EquipmentRules::InSlot(slot);
        collectionItems[slot]->SetActive(asset != nullptr);
        if (asset) collectionItems[slot]->UpdateItemInfo(*asset);
    }
}

void EquipmentTab::AssetsCellSort() {
    // The key ends in the enum's number, EquipType_0 for ByEffect and EquipType_1 for ByLevel, so
    // reordering the enum would switch the labels.
    Find<Text>("CollectionBanner/TypeButton/TypeText")
        ->SetKey(fmt::format("EquipType_{}", static_cast<int>(TypeIndex)));
    const std::vector<PermanentProps> assets = EquipmentRules::Collection(TypeIndex);
    Find("EmptyHint")->SetActive(assets.empty());

    const Ref<Node> grid = Find<ScrollRect>("CollectionContent")->Content();
    // The grid only grows, and spare cards are hidden for reuse: with 8 cards and 5 assets, the
    // last 3 go inactive.
    while (CollectionItemList.size() < assets.size()) {
        CollectionItemList.push_back(Instantiate<CollectionItem>("Prefabs/UI/Item/CollectionItem", grid));
        CollectionItemList.back()->Init({this, &EquipmentTab::OpenAssetsTips});
    }
    for (size_t i = 0; i < CollectionItemList.size(); ++i) {
        CollectionItemList[i]->SetActive(i < assets.size());
        if (i < assets.size()) CollectionItemList[i]->UpdateItemInfo(assets[i]);
    }
}

void EquipmentTab::ChangeAssetsStorType() {
    TypeIndex = TypeIndex == SortOrder::ByEffect ? SortOrder::ByLevel : SortOrder::ByEffect;
    // The equipped cards do not depend on the sort order, so only the grid is redrawn.
    AssetsCellSort();
}

void EquipmentTab::OpenFirstAsset() {
    // Uses the grid's own order, so the first asset is the one in its first card.
    const std::vector<PermanentProps> assets = EquipmentRules::Collection(TypeIndex);
    if (assets.empty()) {
        Log::Error("莫得资产!!");
        return;
    }
    OpenAssetsTips(assets.front().StrId);
}

void EquipmentTab::OpenAssetsTips(std::string assetId) {
    // m_SelectedId is left alone here, because it still names the asset waiting for a slot.
    if (ClickShieldObj->IsActiveSelf()) return SwapSelectedFor(assetId);
    m_SelectedId = std::move(assetId);
    OpenCloseAssetsTips(true);
}

void EquipmentTab::OpenCloseAssetsTips(bool on) const {
    if (!on) return CloseAsstsTips();
    if (const PermanentProps* asset = EquipmentRules::FindOwned(m_SelectedId)) {
        Game().OpenAssetsTipsPanel(*asset, m_Node->GetInParent<UIBoosterPanel>());
    }
}

void EquipmentTab::CloseAsstsTips() const { Game().ClosePanel("UI_AssetsTipsPanel"); }

void EquipmentTab::EquipAsset() {
    const PermanentProps* asset = EquipmentRules::FindOwned(m_SelectedId);
    // Checked before the full-slots test, so an asset that is already equipped never starts a
    // swap.
    if (!asset || asset->IsEquip) return;
    GameController::PlaySound("sfx_UseSpecialItem");
    if (!EquipmentRules::GetCanEquiIndex()) return SetClickShieldObjOpenClose(true);
    EquipmentRules::Equip(m_SelectedId);
    UpdateAssetsContent();
}

void EquipmentTab::DemountAsset() {
    EquipmentRules::Unequip(m_SelectedId);
    UpdateAssetsContent();
}

void EquipmentTab::SwapSelectedFor(const std::string& equippedId) {
    // Lowered first, because EquipAsset may raise it again: a tapped card that is in no slot frees
    // nothing, and the slots are still full.
    SetClickShieldObjOpenClose(false);
    EquipmentRules::Unequip(equippedId);
    EquipAsset();
}

void EquipmentTab::SetClickShieldObjOpenClose(bool on) const { ClickShieldObj->SetActive(on); }
