#pragma once

#include <string>

#include "mainscreen/menu/MenuPageView.h"

class BoosterShopTab;
class ChestTab;
class EquipmentTab;

/// The page behind the menu's booster button: a window with the tabs "Booster" (the shop), "Treasure" (the chests)
/// and "Asset" (the equipment). Outside the main world it is the shop alone.
class UIBoosterPanel : public MenuPageView {
public:
    void Awake() override;

    /// Every opening. With `boosterIsSeened` the main world's panel opens on its chests.
    void Init(bool boosterIsSeened, bool playAnim);
    void ChangeContent(const std::string& tabName);
    /// Empty after the close button.
    const std::string& BoosterPanelCurrentTagName() const { return boosterPanelCurrentTagName; }
    /// Shows the buttons of the first two tabs, the chests in place of their unlock hint, and the third tab's button.
    void SetCloseOpenTagBtn(bool boosters, bool chests, bool assets);
    void ClosePanel();
    void UpdateDiamondNumText();

    // What the tutorial drives and points at.
    void InitBoosterContent();
    /// Opens the detail dialog, Game().AssetsTipsPanel, for the first card of the collection.
    void OpenFirstAsset();
    /// Equips the asset that was opened last.
    void EquipAsset();
    void OpenCloseAssetsTips(bool on);
    Ref<Node> GuideFirstAssetRect;
    Ref<Node> BtnTreasureGuideRect;

    Ref<BoosterShopTab> Shop() const { return m_Shop; }
    Ref<EquipmentTab> Equipment() const { return m_Equipment; }

private:
    void DrawTabButtons() const;
    /// Shows the plus signs of the diamond counters, if diamonds are on sale.
    void OpenClosePurchase() const;
    void OpenChestRedPoint(bool on);

    Ref<BoosterShopTab> m_Shop;
    Ref<ChestTab> m_Chests;
    Ref<EquipmentTab> m_Equipment;
    std::string boosterPanelCurrentTagName;
};
