#pragma once

#include <string>

#include "framework/panels/AnimatedView.h"

class CollectionItem;
class UIBoosterPanel;
struct PermanentProps;
struct PropsConfigs;

/// One piece of equipment in detail: what it does now and at its next level, with buttons to level it up and to
/// equip or unequip it.
class UIAssetsTipsPanel : public AnimatedView {
public:
    void Awake() override;
    void OnExitMoveType() override;
    void OpenUpdatePanelInfo(const PermanentProps& assetsItem, const Ref<UIBoosterPanel>& booster);

    /// The equip button, for the tutorial.
    Ref<Node> GuideAssetUseBtnRect;

private:
    void UpdateAssetPanelData() const;
    void ShowLevelUpButton(const PermanentProps& asset) const;
    void ShowEffect(const PermanentProps& asset, const PropsConfigs& config) const;
    void AssetsLevelUp();
    void Equip();
    void Unload();

    Ref<UIBoosterPanel> boosterPanel;
    Ref<CollectionItem> FixedCollectionItem;
    std::string m_AssetId;
};
