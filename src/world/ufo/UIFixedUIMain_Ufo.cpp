/*
 * Chooses what the next flying bonus will be and launches it. OpenUfoItem takes an item from the
 * pool, asks CountRewardSlot for a kind by weighted roll, and starts the flight with SetItemState.
 * A "share" flight is sticky: the flag set with it makes later rolls answer "share" again until
 * the share limit clears it.
 */
#include "engine/core/Random.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/chests/UI_TreasureChestPanel.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"
#include "world/ufo/UFOItem.h"

namespace {

/// After more flights than this since an ignored special offer, that offer comes back.
constexpr int kFlightsBetweenAngels = 3;

const char* IfVideoReady(const char* kind) { return Sdk().HasVideoADS() ? kind : "normal"; }

}  // namespace

std::string UIFixedUIMain::CountRewardSlot() {
    const UFOSolotData& odds = MapRoot::UfoConfig();
    const bool mayShare = GameDataUtils.TotalUfoShareCount < odds.ufoShareMaxAppear;
    // Must come before the next test, or a flag left set would go on giving "share" past the
    // limit.
    if (!mayShare) Game().isContinueOpenShare = false;
    if (Game().isContinueOpenShare) return "share";
    if (GameDataUtils.ufoOtherNum > kFlightsBetweenAngels) return IfVideoReady("angel");

    const float video = odds.ufoVideoSlot;
    const float regular = video + odds.ufoRegularSlot;
    // The bounds add up, and a kind that is shut out adds 0. With video 50, regular 30 and no
    // rating, rate equals regular at 80, so a roll of 85 passes over it.
    const float rate = regular + (Game().IsOpenScoring() ? odds.ufoRateSlot : 0);
    const float share = rate + (mayShare ? odds.ufoShareSlot : 0);
    const float roll = Random::Range(0.0f, share + odds.ufoAngelSlot);
    if (roll <= video) return IfVideoReady("Ads");
    if (roll <= regular) return "normal";
    if (roll <= rate) return GameDataUtils.AlreadyScore == 0 ? "rate" : "normal";
    return roll <= share ? "share" : IfVideoReady("angel");
}

void UIFixedUIMain::OpenUfoItem() {
    const DataNode item = PoolManager::_ins->DequeueInProducts(UFOItem::PoolKey());
    item._objTran->SetParent(m_Node);
    const std::string kind = CountRewardSlot();
    if (kind == "share") Game().isContinueOpenShare = true;
    item._objTran->Get<UFOItem>()->SetItemState(kind, item);
}

void UIFixedUIMain::SendUFOState(const std::string& kind, Vec2 position) {
    Find<UI_TreasureChestPanel>("UI_TreasureChestPanel")->GetUFOItem(kind, position);
}
