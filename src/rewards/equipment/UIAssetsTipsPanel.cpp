/*
 * Shows one owned asset and turns the taps on its buttons into a level-up, an equip or an unequip.
 * The panel keeps the asset's id, not its record, and looks the record up again for each refresh
 * and level-up. After a successful level-up it redraws itself and then the equipment tab, so that
 * the two agree. Equipping and unequipping go through the booster panel, which OpenUpdatePanelInfo
 * must have supplied first, and then close the dialog.
 */
#include "rewards/equipment/UIAssetsTipsPanel.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "rewards/equipment/CollectionItem.h"
#include "rewards/equipment/EquipmentTab.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIAssetsTipsPanel);

namespace {

constexpr char kLevelUpButton[] = "BackGroup/ProfitsBackGroup/ChackButton";
constexpr char kEquipButton[] = "BackGroup/ProfitsBackGroup/UseButton";
constexpr char kUnloadButton[] = "BackGroup/ProfitsBackGroup/NotUseButton";

/// The percentage of a discount, or the factor of profit or speed.
std::string PowerAtLevel(const PropsConfigs& config, int level) {
    // Level 1 gives BuffPower itself, since the exponent is 0. With a power of 2 and an index of
    // 1.5, level 3 gives 2 * 1.5^2 = 4.5.
    return GameState::FormatFloat(config.BuffPower * std::pow(config.BuffPowerIndex, static_cast<float>(level - 1)));
}

std::string EffectText(const PropsConfigs& config, int level) {
    const std::string power = PowerAtLevel(config, level);
    if (config.BuffType == "ReducePrice") return GameDataUtils.GetUnitLanguageStr("ReducePrice") + "\n" + power + "%";
    if (config.BuffType == "ProfitSpeed") {
        return Strings::Format(GameDataUtils.GetUnitLanguageStr("ProfitSpeedFormat", LanugageChunk::propsStr), power);
    }
    return GameDataUtils.GetUnitLanguageStr("ProfitBoost") + "\nx" + power;
}

}  // namespace

void UIAssetsTipsPanel::Awake() {
    FixedCollectionItem = Find<CollectionItem>("BackGroup/CollectionItem");
    GuideAssetUseBtnRect = Find(kEquipButton);
    OnClick("BackGroup/CloseButton", &UIAssetsTipsPanel::Close);
    OnClick(kLevelUpButton, &UIAssetsTipsPanel::AssetsLevelUp);
    OnClick(kEquipButton, &UIAssetsTipsPanel::Equip);
    OnClick(kUnloadButton, &UIAssetsTipsPanel::Unload);
}

void UIAssetsTipsPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    FixedCollectionItem->StopAnim();
}

void UIAssetsTipsPanel::OpenUpdatePanelInfo(const PermanentProps& assetsItem, const Ref<UIBoosterPanel>& booster) {
    m_AssetId = assetsItem.StrId;
    boosterPanel = booster;
    UpdateAssetPanelData();
}

void UIAssetsTipsPanel::UpdateAssetPanelData() const {
    const PermanentProps* asset = EquipmentRules::FindOwned(m_AssetId);
    // An id that is not owned leaves the panel's earlier content standing.
    if (!asset) return;
    SetText("BackGroup/ItemNameText", GameDataUtils.GetUnitLanguageStr(m_AssetId + "_Name", LanugageChunk::Assets));
    SetText("BackGroup/ItemTipsText", GameDataUtils.GetUnitLanguageStr(m_AssetId + "_Tip", LanugageChunk::Assets));
    FixedCollectionItem->UpdateItemInfo(*asset);
    ShowEffect(*asset, GameDataUtils.PropsConfigsDir.at(m_AssetId));
    ShowLevelUpButton(*asset);
    Find(kEquipButton)->SetActive(!asset->IsEquip);
    Find(kUnloadButton)->SetActive(asset->IsEquip);
}

void UIAssetsTipsPanel::ShowEffect(const PermanentProps& asset, const PropsConfigs& config) const {
    // BuffTarget counts from 1 and the names from 0, so target 1 reads name 0.
    SetText("BackGroup/ProfitsBackGroup/ProfitsText_0", LineLooks::Name(config.BuffTarget - 1));
    SetText("BackGroup/ProfitsBackGroup/ProfitsText_1", EffectText(config, asset.CurrentLevel));

    // Worked out at the top level as well, where the banner that holds it is hidden.
    const std::string next = PowerAtLevel(config, asset.CurrentLevel + 1);
    SetText("BackGroup/ProfitsBackGroup/NextBanner/NextText_1",
            config.BuffType == "ReducePrice" ? next + "%" : "x" + next);
    Find("BackGroup/ProfitsBackGroup/NextBanner")->SetActive(MapRoot::CanAssetLevelUp(asset));
}

void UIAssetsTipsPanel::ShowLevelUpButton(const PermanentProps& asset) const {
    const Ref<Button> button = Find<Button>(kLevelUpButton);
    const bool isAtTop = !MapRoot::CanAssetLevelUp(asset);
    button->SetInteractable(!isAtTop);

    // With 10 pieces needed and 7 held, 3 are missing; zero or less means that the pieces suffice.
    const int missing = asset.CurrentNeedPice - asset.CurrentNumb;
    const Ref<SplitBigIntegerText> caption = button->Find<SplitBigIntegerText>("ChackButtonText");
    // Being at the top wins over missing pieces, so such an asset reads "Max" whatever its count.
    const bool needsPieces = missing > 0 && !isAtTop;
    const Ref<Text> verdict = caption->Find<Text>("Text_2");
    verdict->SetActive(!needsPieces);
    verdict->SetKey(isAtTop ? "Max" : "Upgrades");
    // The verdict sits below the caption's node, so the caption stays active and just its own two
    // texts are emptied.
    if (!needsPieces) return caption->SetText("", "");
    caption->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("CheckAssetsUpgrades"), missing),
                     GameDataUtils.GetUnitLanguageStr("CheckAssetsUpgrades_1"));
}

void UIAssetsTipsPanel::AssetsLevelUp() {
    const PermanentProps* asset = EquipmentRules::FindOwned(m_AssetId);
    if (!asset) return;
    // The button stays tappable while pieces are missing, so that a tap can lead to the chest
    // panel.
    if (asset->CurrentNumb < asset->CurrentNeedPice) {
        CloseAtOnce();
        Game().OpenGetMoreChestPanel(boosterPanel);
    } else if (MapRoot::Instance()->AssetsLevelUp(*asset)) {
        FixedCollectionItem->PlayAnim();
        UpdateAssetPanelData();
        boosterPanel->Equipment()->UpdateAssetsContent();
    }
}

void UIAssetsTipsPanel::Equip() {
    if (!ActOnce()) return;
    boosterPanel->EquipAsset();
    Close();
}

void UIAssetsTipsPanel::Unload() {
    if (!ActOnce()) return;
    // No id is passed, so the tab has to know by itself which asset is meant.
    boosterPanel->Equipment()->DemountAsset();
    Close();
}
