/*
 * Fills one card of the building carousel and handles its button. UpdateContent binds the card to
 * a row and redraws it, and UpdatePosition poses it as the list moves. A press equips the
 * building, asks to confirm a purchase or reports too few diamonds, according to the state that
 * Buildings gives.
 */
#include "world/buildings/ChoseItem.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "world/buildings/Buildings.h"

REGISTER_COMPONENT(ChoseItem);

void ChoseItem::Awake() {
    choseBtn = GameController::WireButton(Find<Button>("Image/choseBtn"), {this, &ChoseItem::choseCurrentItemTower});
}

void ChoseItem::UpdateContent(int dataIndex) {
    // Set before the rest, because ShowPicture and ShowButton take the building from this field.
    m_Building = dataIndex;
    Find<Text>("Image/txtTowerName")->SetText(Buildings::Name(m_Building));
    Find<Text>("Image/txtTowerIntroduce")->SetText(Buildings::Description(m_Building));
    // Rarity counts from 0 and the text keys from 1, so rarity 0 uses "Message:BuildType1".
    Find<Text>("Image/imgTowerType/txtBuildType")
        ->SetKey("Message:BuildType" + std::to_string(Buildings::Row(m_Building).Rarity + 1));
    ShowPicture();
    ShowButton();
}

void ChoseItem::UpdatePosition(float position) {
    const auto animation = Get<Animation>();
    // The position is a fraction of the clip: 0.5 in a clip of 2 seconds poses it at 1 second.
    animation->Pose("scroll", position * animation->Length("scroll"));
    // The neighbours' buttons peep in at the sides, but only the card in the middle takes presses.
    m_Node->SetBlocksRaycasts(std::abs(position - 0.5f) < 0.1f);
}

void ChoseItem::ShowPicture() const {
    const TowerSpriteType sprites = GameController::LoadTowerSpriteTypeSp(m_Building);
    Find<Image>("Image/imgTowerType")->SetSprite(sprites.TowerRaritySprite);
    const auto picture = Find<Image>("Image/towerRoot/imgTower");
    picture->SetSprite(sprites.TowerView);
    // A building that the player has bought is theirs, however far it lies beyond what they have earned.
    const bool isOwned = Buildings::Row(m_Building).UnlockType != "Money" && !Buildings::IsForSale(m_Building);
    ImageGrey::SetGrey(picture, m_Building > GameDataUtils.m_CurrentTowerMax && !isOwned);
}

void ChoseItem::ShowButton() const {
    const TowerUnlockDataInfo& row = Buildings::Row(m_Building);
    const bool isCurrent = m_Building == GameDataUtils.m_CurrentTowerIndex;
    const bool isLocked = Buildings::IsLocked(m_Building);
    const bool isForSale = Buildings::IsForSale(m_Building);

    // The current building shows its mark instead of the button. A locked one keeps the button's
    // node, which carries the earnings target, but loses its image and takes no press. One for
    // sale shows its diamond price, and what remains shows the equip text.
    Find("Image/chosenRoot")->SetActive(isCurrent);
    choseBtn->SetActive(!isCurrent);
    choseBtn->SetInteractable(!isCurrent && !isLocked);
    choseBtn->GetImage()->SetEnabled(!isLocked);
    choseBtn->Find("showTargetRoot")->SetActive(isLocked);
    choseBtn->Find<SplitBigIntegerText>("showTargetRoot/txtUnlockNum")->SetText(row.UnlockMoney, true);
    choseBtn->Find("imgDiamond")->SetActive(isForSale);
    choseBtn->Find<Text>("txtBtnText")->SetText(isForSale ? std::to_string(row.UnlockCostDiamond) : "");
    choseBtn->Find("txtEquipText")->SetActive(!isLocked && !isForSale);
}

void ChoseItem::choseCurrentItemTower() {
    // The same event serves the purchase dialog and the info view, and the info view is told after
    // each of the three outcomes.
    const CEventObj event{.TowerIndex = m_Building};
    // A locked building would also pass this test, since it is not for sale. It is ShowButton, by
    // making the button inert, that keeps it from being equipped.
    if (!Buildings::IsForSale(m_Building)) {
        Buildings::ChangeTo(m_Building);
    } else if (GameController::EnoughDiamond(Buildings::Row(m_Building).UnlockCostDiamond)) {
        Buildings::ReportDiamondBuilding(m_Building, "click");
        Events::DisPatchEvent("OpenConfirmBuyTowerObj", event);
    } else {
        Game().OpenNoEnoughtDiamondPanel();
    }
    Events::DisPatchEvent("ShowChoseTowerInfo", event);
}
