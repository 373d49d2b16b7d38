/*
 * Closes itself and switches the booster panel to its "Treasure" content, so OpenUpdatePanel must
 * supply that panel before the button is tapped.
 */
#include "rewards/equipment/UIGetMoreChestPanel.h"

#include "rewards/boosters/UIBoosterPanel.h"

REGISTER_COMPONENT(UIGetMoreChestPanel);

void UIGetMoreChestPanel::Awake() {
    OnClick("BackGroup/OpenMoreChestButton", &UIGetMoreChestPanel::GoToChests);
    OnClick("BackGroup/ChanelButton", &UIGetMoreChestPanel::Close);
}

void UIGetMoreChestPanel::GoToChests() {
    Close();
    boosterPanel->ChangeContent("Treasure");
}
