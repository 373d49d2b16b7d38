/*
 * Opens the booster, asset, chest and chest reward panels, each held in a GameController member.
 * The booster panel's handle is returned to the caller, and the buy, tips and chest panels take
 * such a handle when they are filled.
 */
#include "game/controller/GameController.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "rewards/boosters/UIConfirmBuyBoosterPanel.h"
#include "rewards/chests/UIOpenChestShowRewardPanel.h"
#include "rewards/equipment/UIAssetsTipsPanel.h"
#include "rewards/equipment/UIGetMoreChestPanel.h"

Ref<UIBoosterPanel> GameController::OpenUIBoosterPanel(bool boosterIsSeened, bool playAnim) {
    if (Open(boosterPanel, WorldPanel("UI_BoosterPanel"), kCovers)) boosterPanel->Init(boosterIsSeened, playAnim);
    // Returned even when Open fails, so the caller must test the handle before using it.
    return boosterPanel;
}

void GameController::OpenConfirmBuyBoosterPanel(const Ref<UIBoosterPanel>& parentPanel,
                                                const BoosterDataInfo& dataInfo) {
    if (!Open(confirmBuyBoosterPanel, WorldPanel("UI_ConfirmBuyBoosterPanel"), kCovers)) return;
    confirmBuyBoosterPanel->OpenUpdatePanelInfo(parentPanel, dataInfo);
}

void GameController::OpenAssetsTipsPanel(const PermanentProps& assetsItem, const Ref<UIBoosterPanel>& booster) {
    if (!Open(AssetsTipsPanel, WorldPanel("UI_AssetsTipsPanel"), kSound)) return;
    AssetsTipsPanel->OpenUpdatePanelInfo(assetsItem, booster);
}

void GameController::OpenGetMoreChestPanel(const Ref<UIBoosterPanel>& booster) {
    if (Open(GetMoreChestPanel, FixedPanel("UI_GetMoreChestPanel"), kSound))
        GetMoreChestPanel->OpenUpdatePanel(booster);
}

void GameController::OpenShowRewardItemPanel(const std::vector<ChestRewaradItem>& targetList) {
    // The second argument is a shorter name, without the final Panel, so it cannot be derived from
    // the panel name and is passed as well.
    const PanelId id = FixedPanel("UI_OpenChestShowRewardPanel", "UI_OpenChestShowReward");
    if (Open(OpenChestShowRewardPanel, id, kSound | kCovers)) OpenChestShowRewardPanel->Init(targetList);
}
