/*
 * Plays the main tower screen through taps, holds, drags and keys, and compares what the player
 * sees with the records behind it. Tests that count money start from Quiet, which leaves one line
 * without a manager, so income comes from what the test itself starts. They then set money or a
 * buying mode, act on a row and read the line's record, often after a wait that lets the cycle or
 * the row's display catch up. Others cover rebirth, milestones, offers, worlds and the event
 * lines.
 */
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/rules/LineOffers.h"
#include "production/views/milestones/UIMilestonePanel.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"
#include "world/figures/HumanRandomAction.h"

namespace {

using testing::HasSubstr;

constexpr const char* kLevelUp = "Line0/Floor/LevelUpButton";

ProductionData& Line(int index) { return GameDataUtils.m_ProductionData[index]; }
// Goes through the live panel on each call, so it stays right after a rebirth or a change of
// world, where a kept reference might not.
UIProductionLineItem& Row(int index) { return *Game().UIMainFactory->ProductionLineItemList()[index]; }
BigInteger& Money() { return GameDataUtils.m_CurrentMoney; }

/// One line at level 2 without a manager, so that no money comes in by itself, and no guide interferes.
GameSetup Quiet(std::function<void()> more = {}) {
    // The extra preparation runs after the guides are finished, so it has the last word on the
    // state.
    return {.save = "started", .prepare = [more] {
                Stages::FinishAllGuides();
                if (more) more();
            }};
}

// Both calls are needed: the first moves the tag that shows the mode, and the second applies the
// mode to the lines.
void SetMode(int mode) {
    Game().UpdateExpandTag(mode);
    Game().ChangeExpand(mode);
}

TEST(TowerTest, ATapRunsOneCycleAndAManagerRunsThemAllEvenOutOfView) {
    HeadlessGame game(Quiet());
    Money() = 0;
    game.Tap("Line0/ClickMask");
    // The mask takes the tap that starts a cycle, so it stays hidden until the cycle has paid.
    EXPECT_FALSE(game.Visible("Line0/ClickMask"));
    game.Wait(2);
    // Two levels at 1000 each pay once; without a manager the rest of the wait adds nothing.
    EXPECT_EQ(Money(), 2000);
    EXPECT_TRUE(game.Visible("Line0/ClickMask"));

    Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 9, .UpCount = 1});
    Line(9).OutTime = 1;
    Events::DisPatchEvent("OpenProductionAuto", {.ProductionID = 9});
    // Three and a half seconds hold three whole cycles of 1 s. The row is out of view and
    // inactive, so the payouts must come from the rules and not from the row.
    game.Wait(3.5f);
    EXPECT_FALSE(Row(9).IsActiveSelf());
    EXPECT_EQ(Money(), 2000 + Line(9).Price * 3);
}

TEST(TowerTest, EveryModeChargesWhatItShowsAndGivesItsLevels) {
    HeadlessGame game(Quiet());
    // From level 2, with milestones at 25, 50, 100 and 150.
    for (const auto& [mode, reached] : {std::pair{0, 3}, {1, 13}, {2, 113}, {3, 150}}) {
        Money() = BigInteger::Pow(10, 12);
        SetMode(mode);
        game.Wait(0.6f);
        // Worked out before the tap, because buying reprices the line for its next offer.
        const BigInteger left = Money() - Line(0).Cost;
        EXPECT_EQ(game.TextOf("Line0/Floor/LevelUpButton/CostText"),
                  GameController::ShowBigInteger(Line(0).Cost, true));
        game.Tap(kLevelUp);
        EXPECT_EQ(Line(0).Level, reached);
        EXPECT_EQ(Money(), left);
    }
    // This mode buys as many levels as the money allows, so what is left must be less than the
    // price of one more.
    SetMode(4);
    game.Tap(kLevelUp);
    EXPECT_GT(Line(0).Level, 200);
    EXPECT_GE(Money(), 0);
    EXPECT_LT(Money(), Line(0).MathfCost);
}

TEST(TowerTest, HoldingRepeatsUntilTheMoneyRunsOutButDraggingBuysNothing) {
    HeadlessGame game(Quiet([] { Money() = 1'000'000; }));
    // A short hold buys a single level, like a tap.
    game.Hold(kLevelUp, 0.7f);
    EXPECT_EQ(Line(0).Level, 3);
    game.Hold(kLevelUp, 1.25f);
    // The longer hold gives five repeats and one more level, 9 in all.
    EXPECT_EQ(Line(0).Level, 3 + 5 + 1);

    const Vec2 button = game.PointOf(*game.Require(kLevelUp));
    // The finger stays down longer than in the hold before, but the movement makes it a scroll and
    // no level may be bought.
    game.Drag(button, button + Vec2{0, 150}, 1.5f);
    EXPECT_EQ(Line(0).Level, 9);

    game.Wait(1);
    game.Hold(kLevelUp, 6);
    EXPECT_GE(Money(), 0);
    EXPECT_LT(Money(), Line(0).Cost);
}

TEST(TowerTest, AnUnlockPaysForTheLevelsThatItGets) {
    HeadlessGame game(Quiet());
    // The unlock is called directly, past the button, so the rule itself must refuse it when the
    // money is too little.
    Row(1).UnLockProduction();
    EXPECT_FALSE(Line(1).Active);

    Money() = 100'000;
    SetMode(4);
    // The record is priced anew, and the row has not caught up.
    Money() = 10'000'000;
    Events::DisPatchEvent("UpdateExpandCost", {.ExpandByIndex = 4});
    // A copy, since unlocking overwrites the offer in the record. The test needs an offer of more
    // than ten levels to tell it from the one the row still shows.
    const ProductionData offer = Line(1);
    ASSERT_GT(offer.TargetLevel, 10);
    Row(1).UnLockProduction();
    EXPECT_EQ(Line(1).Level, offer.TargetLevel);
    EXPECT_EQ(Money(), 10'000'000 - offer.Cost);

    game.Wait(3.1f);
    EXPECT_FALSE(game.Visible("Line1/LockMask"));
    // The new line runs its first cycle of 3 s by itself, so one payout is already in the money.
    EXPECT_EQ(Money(), 10'000'000 - offer.Cost + Line(1).Price);
}

TEST(TowerTest, ARebirthShutsTheFloorsAndTheFirstOpensForFree) {
    HeadlessGame game({.save = "mid", .prepare = [] {
                           Stages::FinishAllGuides();
                           GameDataUtils.PlayerUpgradeData.VipCurrentLevel = {1, 1, 7, 30, 1, 1, 0, 0, 0, 0, 0, 0};
                       }});
    // Counts the figures on a floor. One is there in addition to those that the upgrades set above
    // bring.
    const auto people = [](int line) { return Row(line).GetNode()->GetAllInChildren<HumanRandomAction>().size(); };
    EXPECT_EQ(people(0), 1 + 3);
    EXPECT_EQ(people(1), 1 + 10);

    Game().ReSetData();
    game.Wait(1);
    EXPECT_EQ(people(1), 0);
    EXPECT_FALSE(Node::FindInScene("FameVIPPointer")->IsActiveSelf());
    EXPECT_THAT(game.TextOf("Line0/LockMask"), HasSubstr("FREE"));
    game.Tap("Line0/LockMask/UnLockButton");
    EXPECT_EQ(Line(0).Level, 1);
    // The first line costs nothing, so a player who has just lost all money can start again.
    EXPECT_EQ(Money(), 0);
}

TEST(TowerTest, AFreeUnlockGivesOneLevelInEveryModeThatHasIt) {
    for (const int mode : {0, 4}) {
        HeadlessGame game({.save = "mid", .prepare = [] { Stages::FinishAllGuides(); }});
        Game().ReSetData();
        game.Wait(1);
        // Enough for many levels, so the mode that buys the most would take more than one if the
        // free unlock followed it.
        const BigInteger plenty = BigInteger::Pow(10, 18);
        Money() = plenty;
        SetMode(mode);
        game.Wait(0.6f);
        EXPECT_EQ(game.TextOf("Line0/LockMask/UnLockButton/UnLockTag"), "x1") << mode;
        game.Tap("Line0/LockMask/UnLockButton");
        EXPECT_EQ(Line(0).Level, 1) << mode;
        EXPECT_EQ(Money(), plenty) << mode;
        // Further levels are bought as ever, once the tapped cycle has paid.
        game.Wait(1);
        // Copied after the cycle has paid, because in the mode of 4 the offer grows with the
        // money.
        const ProductionData offer = Line(0);
        const BigInteger before = Money();
        game.Tap(kLevelUp);
        EXPECT_EQ(Line(0).Level, 1 + offer.TargetLevel) << mode;
        EXPECT_EQ(Money(), before - offer.Cost) << mode;
    }
}

TEST(TowerTest, MilestonesLightStarsAndChangeThePlate) {
    HeadlessGame game(Quiet());
    const auto raiseTo = [&](int level) {
        Events::DisPatchEvent("ProductionLevelUp", {.UpCount = level - Line(0).Level});
        game.Wait(0.6f);
    };
    const auto& milestones = GameDataUtils.m_WorldMilestoneData[0];
    // Index 1 is the second milestone, so two stars are lit and the third is not.
    raiseTo(milestones[1].UnLockLevel);
    EXPECT_TRUE(game.Visible("Line0/Floor/MilestonePointRoot/point2/Image"));
    EXPECT_FALSE(game.Visible("Line0/Floor/MilestonePointRoot/point3/Image"));
    // The last milestone of a floor fills its row of stars, which are then cleared, and the
    // floor's plate changes.
    raiseTo(milestones[Line(0).MilestoneMax - 1].UnLockLevel);
    EXPECT_FALSE(game.Visible("Line0/Floor/MilestonePointRoot/point1/Image"));
    EXPECT_EQ(Row(0).Find<Image>("Floor")->GetSprite().Name(), "world_0_name_plate_0");
    raiseTo(milestones.back().UnLockLevel);
    EXPECT_EQ(Row(0).Find<Image>("Floor/ProductionLevelBG/ProductionLevelSlider")->FillAmount(), 1);
}

TEST(TowerTest, TheCheatKeysNeedTheDeveloperSetting) {
    HeadlessGame game(Quiet());
    for (const bool developer : {false, true}) {
        Settings::Current().developer = developer;
        game.Key("S");
        game.Key("T");
        EXPECT_EQ(Line(1).OutTime, developer ? 1.5f : 3);
        EXPECT_EQ(Line(1).Auto, developer);
    }
}

TEST(TowerTest, TheTopLineOffersOnePackForEachBandReached) {
    HeadlessGame game(Quiet());
    // Levels 10 and 74 share a band, and 75 begins another. After 9000 has reached stage 8, a
    // return to 75 must not lower it, so an offer is not made again.
    for (const auto& [level, stage] : {std::pair{9, -1}, {10, 1}, {74, 1}, {9000, 8}, {75, 8}}) {
        Line(9).Level = level;
        LineOffers::AfterLevelUp(9);
        EXPECT_EQ(GameDataUtils.isLevelArrive, stage) << level;
    }
}

TEST(TowerTest, TheTimeMachineLeadsUndergroundWhereTheMilestonesHaveTheirOwnTotal) {
    HeadlessGame game;
    game.Tap(Vec2{540, 100});
    Game().ChangeTheViewToTarget(true);
    game.Wait(2);
    EXPECT_EQ(game.TextOf("WorldNameText"), "Underground");
    game.Tap("ChangeWorldRButton");
    game.Tap("ChangeWorldTestButton");
    game.Wait(4);
    EXPECT_EQ(GameDataUtils.CurrentWorld, 0) << "the player is in the selected world already";

    // Dragging to the right selects the other world, which makes the same button travel this time.
    game.Drag({440, 960}, {640, 960}, 0.2f);
    game.Tap("ChangeWorldTestButton");
    ASSERT_TRUE(game.WaitFor([] { return GameDataUtils.CurrentWorld == 1; }, 10));
    game.RunToHome();
    game.Wait(3);
    game.Show("Prefabs/UI/Item/MilestonePanel");
    EXPECT_EQ(game.TextOf("MilestoneTargetText"), "0/217");
}

TEST(TowerTest, TheMilestoneListExplainsWhatIsTapped) {
    HeadlessGame game(Quiet());
    Game().OpenMilestoneViewPanel(1);
    game.Wait(0.5f);
    game.Tap("ViewCtrlItem_0");
    EXPECT_EQ(game.TextOf("DetailedTipsText_down"), "Bakery Speed X2");
    game.Tap("Banner/CloseButton");
    game.Wait(0.5f);

    // The index after the last line opens the milestones that all lines share.
    Game().OpenMilestoneViewPanel(kLineCount);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Visible("DetailedTipsText_down"));
    game.Tap("ViewCtrlItem_0");
    EXPECT_EQ(game.TextOf("DetailedTipsText_down"), "All shops Speed X2");
}

TEST(TowerTest, TheUpperLinesOfAnEventAreSoldOnce) {
    HeadlessGame game;
    game.GoToWorld(2);
    GameDataUtils.isPurchaseSeniorProductionLine = false;
    GameDataUtils.m_CurrentDiamondNum = 1000;
    Row(5).PurchasePanelState();
    EXPECT_TRUE(Row(5).Find("PurchasePanel")->IsActiveSelf());

    Game().OpenPurchaseLinePanel(0);
    game.Wait(0.5f);
    // The position is taken once, so the second tap lands on the same spot even if the first has
    // begun to close the panel. The 500 diamonds must be charged a single time.
    const Vec2 button = game.PointOf(*game.Require("BG/DiamondButton"));
    game.Tap(button);
    game.Tap(button);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 500);
    EXPECT_FALSE(Row(5).Find("PurchasePanel")->IsActiveSelf());
}

}  // namespace
