/*
 * Fills one card from a chest item, choosing the sprites first by whether its type is Special and
 * then, for a prop, by rarity.
 */
#include "rewards/chests/ShowRewardItem.h"

#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/records/RewardRecords.h"

REGISTER_COMPONENT(ShowRewardItem);

void ShowRewardItem::Init(const ChestRewaradItem& item) const {
    const GameController& game = Game();
    const auto show = [this](const char* image, Sprite sprite) { Find<Image>(image)->SetSprite(std::move(sprite)); };
    const bool isAsset = item.Type == "Special";
    if (isAsset) {
        show("imgIconBgFront", game.LoadPropFrameSprite("Frame0"));
        show("imgIconBg", game.LoadAssetBG(item.BuffType));
        // The key is the target followed by the buff type, so target 3 with ProfitSpeed asks for
        // "3ProfitSpeed".
        show("imgIcon", game.LoadAssetIconSprite(std::to_string(item.BuffTarget) + item.BuffType));
    } else {
        const bool isRare = item.Rarity == "Rare";
        show("imgIconBgFront", game.LoadPropFrameSprite(isRare ? "Frame1" : "Frame2"));
        show("imgIconBg", game.LoadPropBGSprite(isRare ? "BG1" : "BG2"));
        // Targets count from 1 and the icons from 0.
        show("imgIcon", GameController::LoadProductionIcon(item.BuffTarget - 1));
    }
    show("imgSubscript", game.LoadPropMarkIcon(item.BuffType));
    // Set for props too, or a card that is filled again would keep an earlier glow.
    OpenCloseAssets_glow(isAsset);
}

void ShowRewardItem::OpenCloseAssets_glow(bool ison) const { Find("AssetsPointer")->SetActive(ison); }
