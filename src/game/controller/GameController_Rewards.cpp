/*
 * Grants rewards and purchases and shows them in panels. The local Grant helpers change the
 * player's state and the Show helpers open panels; the reward methods combine the two and hand the
 * next panel to the first as its callback. Shop purchases run from BuyShopItem through
 * purchaseItem, with an event reported before and after, and the starter pack flag set there feeds
 * the banner choice in SetBannerBoolArray.
 */
#include "engine/core/Seconds.h"
#include "events/pass/UIBattlePassPanel.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

// A reward of two parts grants both at once and chains only the panels, which the player may never close.

namespace {

constexpr int kStarterPackRow = 5;
constexpr int kBannerPackSeconds = 10 * kSecondsPerDay;
constexpr int kSmallDiamondIcon = 1;
/// Lets a panel close before it opens again.
constexpr float kReopenSeconds = 0.5f;

void GrantTimeJump(const std::string& id) { MapRoot::AddDefineProps(PropsType::Consumable, id); }

void GrantMultiple(int multiple) {
    // Raised first, so that the new multiple is in place when the lines are updated below.
    GameDataUtils.battlePassMultiple += multiple;
    MapRoot::AddProfitMulAllLine(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum);
}

void ShowDiamonds(int count, Callback<> onClose = {}) {
    Game().OpenGetDiamondPanel(count, kSmallDiamondIcon, std::move(onClose));
}

void ShowMultiple(int multiple, Callback<> onClose = {}) {
    Game().OpenGetTimeJumpAndMorePrestigePanel(kMultipleReward, multiple, std::move(onClose));
}

// Copies id into the lambda, which runs from an earlier panel's callback, when the caller's string
// may be gone.
Callback<> ThenShowTimeJump(const std::string& id, int days) {
    return {&Game(), [id, days] { Game().OpenUpdateDayJumpTimePanel(days, {}, id); }};
}

// The starter pack has one name with or without an event. Other rows are named by their diamonds:
// 500 during an event gives shopevent_500, to which the callers add _click or _success.
std::string ShopEventName(int row, bool eventActive) {
    if (row == kStarterPackRow) return "shop_starter";
    return (eventActive ? "shopevent_" : "shop_") +
           std::to_string(GameDataUtils.DiamondShopInfoList.at(row).GetDiamondNum);
}

}  // namespace

void GameController::GetDiamondReward(int rewardNum) {
    AddDiamond(rewardNum);
    ShowDiamonds(rewardNum);
}

void GameController::GetTimeDefinePropsReward(const std::string& timeJumpID, int rewardNum, Callback<> callback) {
    GrantTimeJump(timeJumpID);
    OpenUpdateDayJumpTimePanel(rewardNum, std::move(callback), timeJumpID);
}

void GameController::GetMultipleReward(int multiple, Callback<> callback) {
    GrantMultiple(multiple);
    ShowMultiple(multiple, std::move(callback));
}

// Shows the multiple first and the diamonds second; GetDiamondAndMultiple grants the same but
// shows them the other way round.
void GameController::GetDiamondAndMultipleReward(int diamondNum, int multiple) {
    AddDiamond(diamondNum);
    GetMultipleReward(multiple, {this, [diamondNum] { ShowDiamonds(diamondNum); }});
}

void GameController::GetDiamondAndJumpTime(int diamondNum, const std::string& timeJumpID, int rewardNum) {
    AddDiamond(diamondNum);
    GrantTimeJump(timeJumpID);
    ShowDiamonds(diamondNum, ThenShowTimeJump(timeJumpID, rewardNum));
}

void GameController::GetDiamondAndMultiple(int diamondNum, int multiple) {
    AddDiamond(diamondNum);
    GrantMultiple(multiple);
    ShowDiamonds(diamondNum, {this, [multiple] { ShowMultiple(multiple); }});
}

void GameController::GetMultipleAndJumpTime(int multiple, const std::string& timeJumpID, int rewardNum) {
    GrantTimeJump(timeJumpID);
    GetMultipleReward(multiple, ThenShowTimeJump(timeJumpID, rewardNum));
}

void GameController::DoubleJumpTime(const std::string& timeJumpID, int rewardNum, const std::string& timeJumpID2,
                                    int rewardNum2) {
    GrantTimeJump(timeJumpID2);
    const Callback<> showSecond = ThenShowTimeJump(timeJumpID2, rewardNum2);
    // Both jumps use TurntableRewardPanel, so the second waits kReopenSeconds after the callback.
    // The chains over two different panels have no such wait.
    GetTimeDefinePropsReward(timeJumpID, rewardNum,
                             {this, [showSecond] { Scheduler().Schedule(showSecond, kReopenSeconds); }});
}

void GameController::GiftBagType(int openType, const BigInteger& reward, Callback<> callback) {
    OpenGetTimeJumpAndMorePrestigePanel(openType, reward, std::move(callback));
}

void GameController::purchaseItem(int id) {
    // An id outside the list makes at throw before anything is granted. The id serves as an index,
    // so each row's Id must match its place; BuyShopItem relies on this when it passes the Id on.
    const DiamondShopItemInfo& row = GameDataUtils.DiamondShopInfoList.at(id);
    GameDataUtils.IsPurchaser = true;
    AddDiamond(row.GetDiamondNum);
    SaveSoonForAPurchase();
    OpenGetDiamondPanel(row.GetDiamondNum, row.Id);
    if (row.ProductType != "SlidePage") return;
    // SlidePage rows also bring income for ten days, computed once so that the amount paid and the
    // amount shown agree.
    const BigInteger income = MapRoot::CaculateBoosterReward(kBannerPackSeconds);
    ADDMoney(income);
    OpenGetTimeJumpAndMorePrestigePanel(kMoneyReward, income);
}

void GameController::BuyShopItem(int ShopDiamondItemIndex, bool eventActive) {
    GAEvent_SHOPClick(ShopDiamondItemIndex, eventActive);
    purchaseItem(GameDataUtils.DiamondShopInfoList.at(ShopDiamondItemIndex).Id);
    if (ShopDiamondItemIndex == kStarterPackRow) GameDataUtils.isBoughtNewPlayerPageke = true;
    UpdateScrollContent();
    GAEvent_SHOPSuccess(ShopDiamondItemIndex, eventActive);
}

void GameController::BuyAdvancedBattlePass(Callback<> callback) {
    GAEventNoKey("battlePass_buy_success");
    GameDataUtils.IsPurchaser = true;
    GameDataUtils.userBattlePass.isUnlockAdvanced = true;
    SaveSoonForAPurchase();
    // Runs after the flag is set, so the callback and the two refreshes below find the advanced
    // pass unlocked.
    callback();
    if (BattlePassPanel) BattlePassPanel->UpdatePayReward();
    if (FixedUIMain) FixedUIMain->UpdateBattlePassScore();
}

void GameController::GAEvent_SHOPClick(int index, bool eventActive) {
    GAEventNoKey(ShopEventName(index, eventActive) + "_click");
}

void GameController::GAEvent_SHOPSuccess(int index, bool eventActive) {
    GAEventNoKey(ShopEventName(index, eventActive) + "_success");
}

// In a new world offersShown is false and the middle entry true, which gives false, true, false.
// Elsewhere the first entry needs an unbought starter pack, and the third a running GIFT event
// with IsBuyNewTower unset.
std::array<bool, 3> GameController::SetBannerBoolArray() const {
    const bool offersShown = !CurrentWorldIsNewWorld() && IsOpenPurchase();
    return {offersShown && !GameDataUtils.isBoughtNewPlayerPageke,
            GameDataUtils.m_NewPlayerGuideData.UnlockCounselor || CurrentWorldIsNewWorld(),
            offersShown && MapRoot::IsGameEventOpenning("GIFT") && !GameDataUtils.IsBuyNewTower};
}
