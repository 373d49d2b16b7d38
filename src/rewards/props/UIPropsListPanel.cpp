/*
 * Opens the inventory by sending events to the video row and the list, without holding either of
 * them.
 */
#include "rewards/props/UIPropsListPanel.h"

#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/props/PropInventory.h"
#include "rewards/props/PropsAdsItem.h"
#include "rewards/props/PropsListController.h"
#include "rewards/videos/VideoOffer.h"

REGISTER_COMPONENT(UIPropsListPanel);

void UIPropsListPanel::Awake() { OnClick("BG/CloseBtn", &UIPropsListPanel::Close); }

void UIPropsListPanel::OnShowPanel() {
    Events::DisPatchEvent(PropsAdsItem::kUpdateEvent);
    // Call this once per opening, because a call that finds no video raises the count of such
    // openings.
    if (VideoOffer::CheckOnOpening()) GameController::GAEventNoKey("Item_booster_timejupe_appear");
    Events::DisPatchEvent(PropsListController::kToTopEvent);
    Events::DisPatchEvent(PropInventory::kChangedEvent);
}
