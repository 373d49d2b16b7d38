/*
 * Lists the shop's offers, prices them and carries out the purchases paid in diamonds. Awake makes
 * one row for each entry of BoosterItemDataList; Refresh then gives the rows their prices. A
 * purchase is spread over several calls: a row's "BuyBoosterItem" event stores the offer and its
 * money in dataInfo and boosterMoneyReward, and the later steps read only those two. Time jumps
 * and multipliers wait for the confirmation dialog to call ConfirmBuy, while a quick rebirth has a
 * dialog of its own that leads to BuyQuickRebirth. CheckDiscountEvent sets eventActive, which
 * decides how a purchase is reported.
 */
#include "rewards/boosters/BoosterShopTab.h"

#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisor.h"
#include "rewards/boosters/BoosterCell.h"
#include "rewards/boosters/BoosterKind.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(BoosterShopTab);

namespace {

constexpr char kList[] = "ScrollViewController";
constexpr float kNewTowerNoticeSeconds = 2;

/// The prices of the promotion that is running, if any.
std::optional<ChildEventData> FindDiscount() {
    // Discounts are for the main world only; elsewhere the result is empty and the rows keep their
    // normal prices.
    if (!Game().CanPlayGameEvent || !GameDataUtils.IsMainWorld()) return {};
    const GameEventData event = GameDataUtils.GetGameEventData(GameEventType::Booster_discount3001);
    // An active event still gives no discount unless the remote configuration has its id switched
    // on.
    if (!event.Active || !SDKSupervisor::GetGARemoteConfige(event.EventID)) return {};
    return GameDataUtils.GetBoosterEventCildConfigs(event.ChildEventID);
}

// Handed to the rebirth animation as its callback. The pop-ups wait for a second callback, the one
// sent with the camera event; the notice of a new tower, if there is one, is requested before the
// prestige panel.
void AfterRebirthAnimation(bool hasNewTower) {
    const auto onCameraBack = [hasNewTower] {
        if (hasNewTower) Game().ApperTopNewTowerTips(kNewTowerNoticeSeconds);
        Game().OpenGetMorePrestigePanel();
    };
    Events::DisPatchEvent("ReSetCameraPosToStart", {.callback = {&Game(), onCameraBack}});
}

}  // namespace

void BoosterShopTab::Awake() {
    CreatBoosterCell();
    Events::AddEventListener("BuyBoosterItem", {this, &BoosterShopTab::BuyBoosterItem});
}

void BoosterShopTab::CreatBoosterCell() {
    const int set = GameController::ChangedToZero(GameDataUtils.worldType);
    const Prefab row = Prefab::Load(fmt::format("Prefabs/UI/Item/World_{}/boosterCell", set));
    const Ref<Node> grid = Find<ScrollRect>(kList)->Content();
    for (int index = 0; index < std::ssize(GameDataUtils.BoosterItemDataList); ++index) {
        boosterCellsList.push_back(row.Instantiate<BoosterCell>(grid));
        // The index ties the row to its entry in BoosterItemDataList and, during a promotion, to
        // its price in ValueList, so these lists must keep the same order.
        boosterCellsList.back()->Init(index);
    }
}

void BoosterShopTab::Refresh() {
    ShowMultiplier();
    CheckDiscountEvent();
}

void BoosterShopTab::SetQuickRebirthShow() const {
    for (const Ref<BoosterCell>& row : boosterCellsList) row->SetActive(row->IsOnOffer());
}

void BoosterShopTab::ScrollToTop() const {
    const Ref<ScrollRect> list = Find<ScrollRect>(kList);
    list->StopMovement();
    list->ScrollToTop();
}

void BoosterShopTab::ShowMultiplier() const {
    Find<Text>("introduce/contentTxt")->SetText(fmt::format("{}x", PermanentMultiplier::Total()));
}

void BoosterShopTab::CheckDiscountEvent() {
    const std::optional<ChildEventData> discount = FindDiscount();
    eventActive = discount.has_value();
    for (size_t row = 0; row < boosterCellsList.size(); ++row) {
        // A promotion may list fewer prices than there are rows: with 3 prices and 5 rows, rows 3
        // and 4 keep their normal price and show no tag. ShowTagList needs an entry for each
        // listed price.
        if (discount && row < discount->ValueList.size()) {
            boosterCellsList[row]->SetItem(Strings::ParseInt(discount->ValueList[row]), discount->ShowTagList.at(row));
        } else {
            boosterCellsList[row]->SetItem({}, false);
        }
    }
}

void BoosterShopTab::BuyBoosterItem(const CEventObj& event) {
    // Copied, because the purchase is completed from a dialog, after this event has been handled.
    dataInfo = *event.BoosterData;
    boosterMoneyReward = event.BoosterReward;
    if (!CanAffordPurchase()) return;
    if (dataInfo.RewardType == BoosterKind::kQuickRebirth) return EnoughtDiamondConfigRebirthBuy();
    openConfirmBuyBoosterObj();
}

void BoosterShopTab::openConfirmBuyBoosterObj() const {
    Game().OpenConfirmBuyBoosterPanel(m_Node->GetInParent<UIBoosterPanel>(), dataInfo);
}

bool BoosterShopTab::CanAffordPurchase() const {
    if (GameController::EnoughDiamond(dataInfo.DiamondCost)) return true;
    Game().OpenNoEnoughtDiamondPanel();
    return false;
}

void BoosterShopTab::ConfirmBuy() {
    // The balance is checked again, since it may have changed while the dialog was open.
    if (!CanAffordPurchase()) return;
    GameController::PlaySound("sfx_PermanentMultiplierActive");
    GameController::SubDiamond(dataInfo.DiamondCost);
    if (dataInfo.RewardType == BoosterKind::kTimeJump) {
        GameController::ADDMoney(boosterMoneyReward);
        // RewardNum is widened before the multiplication, so that the seconds are not computed in
        // int.
        Game().OpenGetTimeJumpAndMorePrestigePanel(kMoneyReward, boosterMoneyReward, {},
                                                   int64_t{dataInfo.RewardNum} * kSecondsPerDay);
        ReportPurchase(fmt::format("timeJupe_{}day", dataInfo.RewardNum));
    } else if (dataInfo.RewardType == BoosterKind::kMultiplier) {
        PermanentMultiplier::Grant(dataInfo.RewardNum);
        Log::Info("收益倍数: {}", GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum);
        ReportPurchase(fmt::format("profit_{}x", dataInfo.RewardNum));
        Game().OpenGetTimeJumpAndMorePrestigePanel(kMultipleReward, dataInfo.RewardNum);
    }
    // A new multiplier also changes what the time jumps are worth.
    m_Node->GetInParent<UIBoosterPanel>()->InitBoosterContent();
    Events::DisPatchEvent("UpdateDiamondNumText");
}

void BoosterShopTab::EnoughtDiamondConfigRebirthBuy() {
    Game().OpenEnoughtDiamondPanel("Fame_1", {this, &BoosterShopTab::BuyQuickRebirth}, {},
                                   std::to_string(dataInfo.DiamondCost),
                                   GameDataUtils.GetTillholdMoneyMode(GameDataUtils.m_NextPrestige));
}

void BoosterShopTab::BuyQuickRebirth() {
    GameController::SubDiamond(dataInfo.DiamondCost);
    Game().DontReSetRise();
    m_Node->GetInParent<UIBoosterPanel>()->CloseAtOnce();
    // The buildings earned are unlocked before the show, which a player may quit.
    const bool hasNewTower = GameController::UnLockTower();
    // hasNewTower is captured by value because the callback runs after this method has returned.
    Game().OpenReSetAnimPanel({&Game(), [hasNewTower] { AfterRebirthAnimation(hasNewTower); }}, false);
    ReportPurchase("dontReset");
}

void BoosterShopTab::ReportPurchase(const std::string& item) const {
    // Purchases made during a promotion are counted under their own prefix, so the two kinds stay
    // apart in the analytics.
    if (eventActive) {
        GameController::GAEventNoKey("boosterevent_" + item);
    } else {
        GameController::GAEvent_ByWorld(true, "booster_" + item);
    }
}
