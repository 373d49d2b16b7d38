/*
 * Dresses one icon from its building's table row and lock state, and reports taps on it. Init can
 * be repeated after a purchase or a change of building, because it sets each marker on or off
 * afresh. A tap changes nothing here directly: the frame moves when a listener calls ShowIcon.
 */
#include "world/buildings/TowerIconItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/buildings/Buildings.h"

REGISTER_COMPONENT(TowerIconItem);

namespace {

// Indexed by the row's Rarity, so a rarity of 1 takes "tower14".
constexpr std::array<std::pair<TexturePackPath, const char*>, 3> kBackgroundsByRarity{{
    {TexturePackPath::MultiplicityPack, "tower04"},
    {TexturePackPath::MultiplicityPack, "tower14"},
    {TexturePackPath::SinglePack, "tower03"},
}};

}  // namespace

void TowerIconItem::Awake() { Find<Button>("btnSelect")->OnClick({this, &TowerIconItem::ClickIcon}); }

void TowerIconItem::Init(int index) {
    currentIndex = index;
    m_Node->SetName("Building" + std::to_string(index));
    const TowerUnlockDataInfo& row = Buildings::Row(index);
    const bool isLocked = Buildings::IsLocked(index);
    const bool isCurrent = index == GameDataUtils.m_CurrentTowerIndex;

    const auto background = Find<Image>("imgBg");
    // A rarity outside 0 to 2 leaves the background's sprite as it was, instead of reading past
    // the table.
    if (row.Rarity >= 0 && row.Rarity < std::ssize(kBackgroundsByRarity)) {
        const auto [pack, name] = kBackgroundsByRarity[row.Rarity];
        background->SetSprite(GameController::LoadAtlasSprite(pack, name, 0));
    }
    const auto picture = Find<Image>("imgTower");
    picture->SetSprite(GameController::GetBuildingSprite(index));
    ImageGrey::SetGrey(background, isLocked);
    ImageGrey::SetGrey(picture, isLocked);

    Find("imgShieldBg")->SetActive(isLocked);
    Find("imgDiamond")->SetActive(row.UnlockType == "Diamond");
    // This marks the building in use and changes only in Init. The frame set below starts on the
    // same building, but then follows the selection.
    Find("imgSelect")->SetActive(isCurrent);
    ShowIcon(isCurrent);
}

void TowerIconItem::ShowIcon(bool selected) const { Find("imgSelectFrame")->SetActive(selected); }

void TowerIconItem::ClickIcon() {
    // The first event moves the frame and the grid, the second turns the carousel to the card.
    Events::DisPatchEvent("ShowChoseTowerInfo", {.TowerIndex = currentIndex});
    Events::DisPatchEvent("JumpToTargetTowerIndex", {.TowerIndex = currentIndex});
}
