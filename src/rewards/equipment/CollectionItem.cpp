/*
 * Draws an asset's card from its owned record and the config with the same id, and reports taps
 * with that id. Init must come before any tap, since it stores the callback and wires the button.
 * UpdateItemInfo can then be called repeatedly to show other assets on the same card.
 */
#include "rewards/equipment/CollectionItem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(CollectionItem);

void CollectionItem::Init(Callback<std::string> onTap) {
    m_OnTap = std::move(onTap);
    GameController::WireButton(Find<Button>(""), {this, &CollectionItem::ItemButtonOnClick});
}

void CollectionItem::UpdateItemInfo(const PermanentProps& asset) {
    m_AssetId = asset.StrId;
    const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(asset.StrId);
    if (!config) return;

    const GameController& game = Game();
    Find<Image>("Layout/IconBG")->SetSprite(game.LoadAssetBG(config->BuffType));
    Find<Image>("Layout/Icon")
        ->SetSprite(game.LoadAssetIconSprite(std::to_string(config->BuffTarget) + config->BuffType));
    Find<Image>("Layout/TypeIcon")->SetSprite(game.LoadPropMarkIcon(config->BuffType));
    Find<Text>("Layout/LevelText")->SetText(fmt::format("lv{}", asset.CurrentLevel));

    // The divisor is at least 1, so a need of 0 does not divide by zero. For example, 5 pieces of
    // 20 give 0.25.
    const float progress =
        static_cast<float>(asset.CurrentNumb) / static_cast<float>(std::max(asset.CurrentNeedPice, 1));
    Find<Image>("Layout/Slider/Value")->SetFillAmount(progress);
    Find<Text>("Layout/Slider/ValueText")->SetText(fmt::format("{}/{}", asset.CurrentNumb, asset.CurrentNeedPice));
    // Enough pieces are not sufficient; MapRoot must agree too. With 19 of 20 it is not even
    // asked.
    Find("Layout/Slider/CanLevelUp")->SetActive(progress >= 1 && MapRoot::CanAssetLevelUp(asset));
}

void CollectionItem::ItemButtonOnClick() { m_OnTap(m_AssetId); }

void CollectionItem::PlayAnim() const {
    Find<Animation>("Layout")->PlayForward();
    Find<ParticleSystem>("LevelUpBurst")->Play();
}

// Returns the layout to its first frame but does not stop the particles.
void CollectionItem::StopAnim() const { Find<Animation>("Layout")->Pose({}, 0); }
