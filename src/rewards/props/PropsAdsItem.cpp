/*
 * Offers a time jump for a video by lending its button and status text to a VideoTimeJump. Awake
 * sets that up and listens for kUpdateEvent, on which UpdateContent draws the prop and has the
 * offer show its state. Whether the button can be pressed comes back through the callback into
 * GameDataUtils.haveAds.
 */
#include "rewards/props/PropsAdsItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/props/PropInventory.h"
#include "rewards/props/PropRow.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(PropsAdsItem);

VideoTimeJump::Terms PropsAdsItem::Terms() {
    // The two counters are given as pointers to members, so the offer reads and changes them in
    // GameDataUtils itself. The limit and the cooldown are copied as they stand at the time of the
    // call.
    return {.watchedToday = &GameState::propsAdsWatchNum,
            .cooldownLeft = &GameState::propsAdsCD,
            .maxPerDay = GameDataUtils.propsAds.MaxAdsCountOneDay,
            .cooldown = GameDataUtils.propsAds.CD,
            .minutes = PropInventory::kVideoJumpMinutes,
            .timerKey = "PropsChountAdsTimeJumpTime"};
}

void PropsAdsItem::Awake() {
    const Ref<Button> button =
        GameController::WireButton(Find<Button>("BG/Button"), {this, &PropsAdsItem::OnClickUsed});
    // Has to come before the first update event, since ShowState works with the terms, button and
    // callback stored here.
    m_Offer.Init(Terms(), button, Find<Text>("BG/Button/TimeCdTimeText"),
                 {this, [](bool ready) { GameDataUtils.haveAds = ready; }});
    Events::AddKeyEventListener(kUpdateEvent, {this, &PropsAdsItem::UpdateContent});
}

// The next scene shows the inventory's button until this row has been shown there and can say whether a video is due.
void PropsAdsItem::OnDestroy() { GameDataUtils.haveAds = true; }

void PropsAdsItem::UpdateContent() {
    PropRow::Show(*m_Node, GameDataUtils.PropsConfigsDir.at(GameDataUtils.propsAds.strId));
    m_Offer.ShowState();
}

void PropsAdsItem::OnClickUsed() {
    GameController::GAEventNoKey("Item_booster_timejupe_adsBtn_click");
    m_Offer.Watch({this, [] { GameController::GAEventNoKey("Item_booster_timejupe_ads_showend"); }});
}
