/*
 * Draws and sounds one cell of the board and holds no rules of the hunt. The ways of uncovering a
 * cell all end in Dig, which marks it Used and plays the opening; ReSetTreasure takes that back,
 * so the same cells serve hunt after hunt. The panel reads Used to refuse a second dig and to find
 * the treasures that are still hidden.
 */
#include "rewards/hunt/UITreasureHuntItem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(UITreasureHuntItem);

namespace {

constexpr char kGetEffect[] = "particle_baoxing";
constexpr char kNullEffect[] = "particle_Smoke";
constexpr char kIdleEffect[] = "particle_san";

}  // namespace

void UITreasureHuntItem::Load(Properties& properties) {
    properties.Read("NoSprite", NoSprite);
    properties.Read("HasSpriteIcon", HasSpriteIcon);
    std::vector<std::string> treasures;
    properties.Read("HasSprite", treasures);
    for (const std::string& path : treasures) HasSprite.push_back(Sprite::Load(path));
}

void UITreasureHuntItem::Init(int id, Callback<> onDig) {
    ID = id;
    m_Node->SetName("Cell" + std::to_string(id));
    Get<Button>()->OnClick(std::move(onDig));
}

void UITreasureHuntItem::ReSetTreasure() {
    Used = false;
    Get<Animation>()->Pose({}, 0);  // where the hole and the treasure are transparent
    for (const char* path : {kGetEffect, kNullEffect, kIdleEffect}) {
        const Ref<ParticleSystem> effect = Find<ParticleSystem>(path);
        effect->Stop();
        effect->Clear();
    }
}

void UITreasureHuntItem::ShowEmpty(bool treasureNear) {
    Dig(NoSprite);
    // The cell may have shown a treasure in an earlier hunt; Flop turns the picture on again.
    Find("Icon/Icon")->SetActive(false);
    Find<ParticleSystem>(kNullEffect)->Play();
    GameController::PlayWorldSound(treasureNear ? "MiniGameDig_2" : "MiniGameDig_1");
}

void UITreasureHuntItem::GetTreasure(int nth) {
    // Flop alone serves a treasure that is given away, which therefore appears without the two
    // effects below.
    Flop(nth);
    Find<ParticleSystem>(kGetEffect)->Play();
    Find<ParticleSystem>(kIdleEffect)->Play();
}

void UITreasureHuntItem::Flop(int nth) {
    Dig(HasSpriteIcon);
    const Ref<Image> treasure = Find<Image>("Icon/Icon");
    treasure->SetActive(true);
    // at() throws when nth has no picture, so HasSprite needs at least as many entries as a hunt
    // shows treasures.
    treasure->SetSprite(HasSprite.at(nth));
    GameController::PlayWorldSound("MiniGameGetChest");
}

void UITreasureHuntItem::Dig(const Sprite& hole) {
    Used = true;
    m_Node->SetAsLastSibling();  // the spade and the earth fly over the neighbours
    Find<Image>("Icon")->SetSprite(hole);
    Get<Animation>()->PlayForward();
}
