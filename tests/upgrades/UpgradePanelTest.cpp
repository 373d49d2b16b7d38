/*
 * Plays the upgrade panel as a player would, with taps and waits on a headless game, and reads the
 * outcome from the global GameDataUtils. Buying managers, fame upgrades or counselor levels shows
 * up in owned flags or levels and in per-line factors, which the helpers fetch. Several tests also
 * dispatch a purchase event directly, past the button or dialog, so that the check behind the
 * button is exercised as well. Money, fame and flags are set before a tab opens, or followed by a
 * wait of about a second, because open rows do not follow a change at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/hub/MapRoot.h"

namespace {

PlayerUpgradeData& Owned() { return GameDataUtils.PlayerUpgradeData; }

// Gives the stored number in millionths, so 3'000'000 means x3.
BigInteger Factor(const std::string& kind, int line) { return GameDataUtils.m_AllMulDic[kind].at(line); }

// The 0.4 s let a panel or dialog finish popping in; a tap that comes too early has no effect, as
// the counselor test shows with one after 0.1 s.
void TapAndSettle(HeadlessGame& game, std::string_view path) {
    game.Tap(path);
    game.Wait(0.4f);
}

void OpenTab(HeadlessGame& game, std::string_view tab) {
    TapAndSettle(game, "btnUpgrade");
    TapAndSettle(game, tab);
}

// Clears the extra part too, so that the total which the tests read back is exactly the given
// amount.
void HoldFame(const BigInteger& fame) {
    GameDataUtils.m_CurrentPrestige = fame;
    GameDataUtils.m_ExtraPrestige = 0;
}

TEST(Managers, TheFirstRunsItsLineAndStaysHiredAfterARestart) {
    HeadlessGame game({.save = "started"});
    const BigInteger price = GameDataUtils.VipUpgradeDataInfoList[0].Price;
    // One short of the price: the boundary at which the purchase must still be refused.
    GameDataUtils.m_CurrentMoney = price - 1;
    Game().OpenUIUpgradePanel("vip", false);
    game.Wait(0.1f);
    EXPECT_FALSE(game.Visible("vipQuickBuy"));
    // Skips the button, so the refusal has to come from the purchase itself.
    Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = 0});
    EXPECT_FALSE(Owned().HadBoughtVipUpgrade[0]);

    GameDataUtils.m_CurrentMoney = price;
    // The panel is already open, and its rows need time to notice the new money.
    game.Wait(1.1f);
    game.Tap("btnVipBuy");
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 0);
    // Row 0 has left the list, so row 1 leads it.
    EXPECT_EQ(GameDataUtils.vipUpgradeViewCellInfoList.front().Id, 1);
    EXPECT_EQ(GameDataUtils.vipUpgradeViewCellInfoList.size(), 15u);
    EXPECT_EQ(Game().InstantiateVipList, std::vector{0});

    game.Restart();
    EXPECT_TRUE(GameDataUtils.m_ProductionData[0].Auto);
    EXPECT_TRUE(Owned().HadBoughtVipUpgrade[0]);
}

TEST(Managers, QuickBuySkipsWhatWasBoughtSinceItsListWasMade) {
    HeadlessGame game;
    OpenTab(game, "btnVip");
    // A copy, because the purchase below may change the game's own list while the test still needs
    // the old one.
    const std::vector<int> offered = GameDataUtils.VipCanQuickBuyList;
    ASSERT_GT(offered.size(), 1u);
    Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = offered[0]});
    game.Tap("vipQuickBuy/btnQuickBuy");

    for (const int row : offered) EXPECT_TRUE(Owned().HadBoughtVipUpgrade[row]) << row;
    // One entry per offered row: had quick buy hired the first manager again, there would be one
    // more.
    EXPECT_EQ(Game().InstantiateVipList.size(), offered.size());
    EXPECT_GT(Factor("VIPProfit", 0), 1'000'000);
}

TEST(Managers, ARebirthPutsThemUpForHireAgainEvenIfThePanelWasNeverOpened) {
    // The chained assignment stores level 1 for the counselor and, converted, true for the fame
    // upgrade.
    HeadlessGame game({.prepare = [] { Owned().HadBoughtFameUpgrade[0] = Owned().CounselorCurrentLevelList[0] = 1; }});
    ASSERT_TRUE(Owned().HadBoughtVipUpgrade[0]);
    Game().ReSetData();
    EXPECT_FALSE(Owned().HadBoughtVipUpgrade[0]);
    EXPECT_FALSE(Owned().HadBoughtFameUpgrade[0]);
    // Counselor levels survive a rebirth, unlike managers and fame upgrades.
    EXPECT_EQ(Owned().CounselorCurrentLevelList[0], 1);
}

TEST(Managers, TheSoldOutNoticeLastsUntilARebirth) {
    HeadlessGame game;
    // Keeps the vector's size, since rows index into it, and runs before the tab opens so that the
    // list is built from it.
    Owned().HadBoughtVipUpgrade.assign(Owned().HadBoughtVipUpgrade.size(), true);
    OpenTab(game, "btnVip");
    EXPECT_TRUE(game.Visible("VipContent/sellOut"));
    EXPECT_FALSE(game.Visible("btnVipBuy"));

    Events::DisPatchEvent("ResetVipAndFameData");
    game.Tap("btnVip");
    EXPECT_FALSE(game.Visible("VipContent/sellOut"));
    EXPECT_TRUE(game.CanTap("btnVipBuy"));
}

TEST(FameUpgrades, OnePercentOfTheFameIsSpentWithoutAsking) {
    HeadlessGame game;
    const BigInteger price = GameDataUtils.FameUpgradeDataInfoList[0].Price;
    // The price is then exactly 1% of the fame, the largest share this test expects to go through
    // without a dialog.
    HoldFame(price * 100);
    OpenTab(game, "btnPR");
    game.Tap("btnFameBuy");
    EXPECT_EQ(game.Top(), "UI_UpgradePanel");
    EXPECT_EQ(GameController::TotalPrestige(), price * 99);
    EXPECT_EQ(Factor("PrestigeUpProfit", 0), 3'000'000);
}

TEST(FameUpgrades, MoreNeedsAYesWhichCountsOnce) {
    HeadlessGame game;
    const BigInteger price = GameDataUtils.FameUpgradeDataInfoList[0].Price;
    // One part in eight, hence the 12.50% in the dialog.
    HoldFame(price * 8);
    OpenTab(game, "btnPR");
    TapAndSettle(game, "btnFameBuy");
    EXPECT_NE(game.TextOf("txtPercentNum").find("12.50%"), std::string::npos);
    TapAndSettle(game, "btnNo");
    EXPECT_EQ(GameController::TotalPrestige(), price * 8);

    TapAndSettle(game, "btnFameBuy");
    game.Tap("btnYes");
    // Repeats the confirmation and then the purchase after Yes was tapped. Neither may charge
    // again: 8 - 1 = 7 prices remain, and the factor stays x3 instead of growing to x9.
    Events::DisPatchEvent("ConfirmFameCostPanelBuyFameUpgrade");
    Events::DisPatchEvent("UIUpgradePanelBuyFame", {.BoughtFameIndex = 0});
    EXPECT_EQ(game.Top(), "UI_UpgradePanel");
    EXPECT_EQ(GameController::TotalPrestige(), price * 7);
    EXPECT_EQ(Factor("PrestigeUpProfit", 0), 3'000'000);

    game.Restart();
    EXPECT_TRUE(Owned().HadBoughtFameUpgrade[0]);
    EXPECT_EQ(Factor("PrestigeUpProfit", 0), 3'000'000);
}

TEST(UpgradePanel, AnEventWorldListsItsUpperLinesOnlyOnceTheyAreOwned) {
    HeadlessGame game;
    game.GoToWorld(2);
    for (const bool owned : {false, true}) {
        // Only the rows of the upper lines are left for sale.
        for (const auto& row : GameDataUtils.VipUpgradeDataInfoList)
            Owned().HadBoughtVipUpgrade[row.Id] = row.vipTargetProductID < 5;
        for (const auto& row : GameDataUtils.FameUpgradeDataInfoList)
            Owned().HadBoughtFameUpgrade[row.Id] = row.TargetProductID < 5;
        GameDataUtils.isPurchaseSeniorProductionLine = owned;
        // These events rebuild both lists, which would otherwise still reflect the flags as they
        // were before.
        Events::DisPatchEvent("VipUpgradeControllerupScrollItem");
        Events::DisPatchEvent("FameUpgradeControllerupScrollItem");
        EXPECT_EQ(!GameDataUtils.vipUpgradeViewCellInfoList.empty(), owned);
        EXPECT_EQ(!GameDataUtils.FameUpgradeViewCellInfoList.empty(), owned);
    }
}

TEST(FameUpgrades, QuickBuyLeavesTheUpgradesOfAnEventWorldsUnownedLinesAlone) {
    HeadlessGame game;
    game.GoToWorld(2);
    BigInteger dearest;
    for (const auto& row : GameDataUtils.FameUpgradeDataInfoList) {
        Owned().HadBoughtFameUpgrade[row.Id] = row.TargetProductID < 5;
        dearest = std::max(dearest, row.Price);
    }
    // Even the dearest upgrade now costs at most 0.1% of the fame, so a refusal can only come from
    // the line not being owned.
    HoldFame(dearest * 1000);
    for (const bool owned : {false, true}) {
        GameDataUtils.isPurchaseSeniorProductionLine = owned;
        EXPECT_EQ(MapRoot::Instance()->CheckQuickBuyFame().canBuy, owned);
        EXPECT_EQ(GameDataUtils.FameCanQuickBuyList.empty(), !owned);
    }
}

TEST(UpgradePanel, OpensOnTheManagersTheFirstTimeAndLeavesNoTimerBehind) {
    HeadlessGame game;
    // The first opening shows the managers whatever tab was asked for; the second obeys.
    for (const auto& [asked, shown] : {std::pair{"Counselor", "vip"}, {"PR", "PR"}}) {
        Game().OpenUIUpgradePanel(asked, true);
        game.Wait(0.4f);
        EXPECT_EQ(Game().uiUpgradePanel->CurrentTagName, shown);
        // Proves that the key is in use while the panel is open, without which its absence after
        // closing would mean little.
        EXPECT_TRUE(Scheduler().IsPending("CheckQuickBuyVip"));
        Game().CloseCurrentPanelNotAnim();
        for (const char* key : {"CheckQuickBuyVip", "CheckQuickBuyFame", "UIUpgradePanelSetFameNum"}) {
            EXPECT_FALSE(Scheduler().IsPending(key)) << key;
        }
    }
}

TEST(Counselors, EachConfirmationBuysOneLevelUpToTheFourth) {
    HeadlessGame game({.prepare = [] { GameDataUtils.m_CurrentGoldTicket = 10'000; }});
    OpenTab(game, "btnCounselor");
    int tickets = GameDataUtils.m_CurrentGoldTicket;
    for (const CounselorCostData& level : GameDataUtils.m_ProductionLineCounselorCostDataList[0]) {
        game.Tap("btnBuy");
        game.Wait(0.1f);
        game.Tap("btnYes");
        EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets) << "a tap while the dialog pops in";
        game.Wait(0.3f);
        TapAndSettle(game, "btnYes");
        // A second confirmation for a dialog that has already been answered must not buy another
        // level.
        Events::DisPatchEvent("UIUpgradePanelConfirmBuyCounselor");
        // The expected balance is lowered inside the macro, which works because EXPECT_EQ
        // evaluates each argument once.
        EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets -= level.ticketsCost);
        EXPECT_EQ(Factor("ConsultantProfit", 0), level.multipleNum * 1'000'000);
    }
    EXPECT_EQ(game.TextOf("btnBuy"), "Max");
    // At the top level the event must not even open the dialog.
    Events::DisPatchEvent("UIUpgradePanelBuyCounselor", {.BuyCounselorIndex = 0});
    EXPECT_EQ(game.Top(), "UI_UpgradePanel");

    game.Restart();
    EXPECT_EQ(Owned().CounselorCurrentLevelList[0], 4);
    EXPECT_EQ(Factor("ConsultantProfit", 0),
              GameDataUtils.m_ProductionLineCounselorCostDataList[0][3].multipleNum * 1'000'000);
}

TEST(TicketExchange, IsOfferedWhenTicketsFallShortAndChargesSixDiamondsEach) {
    HeadlessGame game({.prepare = [] {
        GameDataUtils.m_CurrentGoldTicket = 0;
        GameDataUtils.m_CurrentDiamondNum = 60;
    }});
    OpenTab(game, "btnCounselor");
    TapAndSettle(game, "btnBuy");
    TapAndSettle(game, "UI_UpgradeNotEnoughtTicket/bg/btnYes");
    game.Tap("btnMul");
    // One step up costs more than the 60 diamonds held, so the exchange leads to the diamond
    // panel. One step down then leaves 10 tickets, and 10 x 6 = 60 spends them all.
    game.Tap("choseTickets/btnAddTickets");
    TapAndSettle(game, "btnExchange");
    EXPECT_EQ(game.Top(), "UI_ExpandDiamondPanel");
    TapAndSettle(game, "BackButton");

    game.Tap("btnSubTickets");
    TapAndSettle(game, "btnExchange");
    TapAndSettle(game, "btnYes");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 0);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, 10);
    TapAndSettle(game, "btnclosePanel");
    EXPECT_EQ(game.TextOf("ticketsShowRoot"), "10");
}

TEST(TicketExchange, AHoldRepeatsAfterItsOwnDelayAndTheCountIsBounded) {
    HeadlessGame game;
    Game().OpenExchangeGoldTicketPanel();
    game.Wait(0.4f);
    const auto count = [&game] { return std::stoi(game.TextOf("choseTickets/txtTicketsNum")); };

    game.Tap("btnAddTickets");
    game.Wait(0.3f);
    // Pressed soon after a tap: the delay before repeating has to run from this press, not from
    // the earlier one. The wait afterwards shows that releasing stops the repeat.
    game.Hold("btnAddTickets", 0.7f);
    game.Wait(1);
    EXPECT_EQ(count(), 3);
    game.Hold("btnAddTickets", 1.2f);
    EXPECT_EQ(count(), 8);
    game.Hold("btnSubTickets", 2);
    // Two seconds would take away more than the 8 there are, so the count stops at zero.
    EXPECT_EQ(count(), 0);

    game.Tap("btnMul");
    game.Tap("btnMul");
    const Ref<Button> plus = game.Require("btnAddTickets")->Get<Button>();
    // Even at a step of 100, 10,001 clicks would make 1,000,100 tickets; the count stops at
    // 999,999, which cost 999,999 x 6 = 5,999,994.
    for (int click = 0; click < 10'001; ++click) plus->Click();
    EXPECT_EQ(game.TextOf("txtCostDiamondNum"), "5999994");
}

TEST(BuyButtons, SinkWhileHeldAndStillClickWhenPressedAtTheirTopEdge) {
    HeadlessGame game;
    GameDataUtils.m_CurrentMoney = BigInteger::Pow(10, 300);
    HoldFame(BigInteger::Pow(10, 300));
    Object listener;
    for (const auto& [button, tab] :
         {std::pair{"Line0/Floor/LevelUpButton", ""}, {"btnVipBuy", "btnVip"}, {"btnFameBuy", "btnPR"}}) {
        if (*tab) OpenTab(game, tab);
        game.Wait(1.1f);  // the rows see the money
        const Ref<Node> node = game.Require(button);
        int clicks = 0;
        node->Get<Button>()->OnClick({&listener, [&clicks] { ++clicks; }});
        const float rest = node->LocalPosition().y;
        float lowest = rest;
        // Samples every frame, since the button is back at rest by the time Hold returns.
        game.afterFrame = [&] { lowest = std::min(lowest, node->LocalPosition().y); };
        game.Hold(button, 0.3f);
        // The callback refers to variables of this loop pass, so it has to go before they do.
        game.afterFrame = {};
        EXPECT_FLOAT_EQ(rest - lowest, 16) << button;
        EXPECT_FLOAT_EQ(node->LocalPosition().y, rest) << button;

        game.Wait(0.5f);
        // Aims 4 units inside the top edge. The button sinks 16 under the finger, which leaves the
        // point outside it, yet the release must still count; with the hold above that makes two
        // clicks.
        game.Tap(game.PointOf(*node) - Vec2{0, node->Size().y / 2 - 4});
        EXPECT_EQ(clicks, 2) << button;
        EXPECT_FALSE(game.Visible(std::string(button) + "/SunkBand")) << button;
        while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
    }
}

}  // namespace
