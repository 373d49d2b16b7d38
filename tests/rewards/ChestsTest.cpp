/*
 * Opens chests by the show, the shop tab and the tray, and checks that contents, prices and
 * cooldowns agree with what is on screen. The show plays out items that were granted when the
 * chest was opened, so the tests count the owned items separately from the animation. Restarts in
 * between confirm that cooldowns and waiting chests are saved.
 */
#include <gtest/gtest.h>

#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

// CurrentNumb is the number of copies beyond the first, so an entry with 0 still counts as one
// item.
int ItemsOwned() {
    int count = 0;
    for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) count += prop.CurrentNumb + 1;
    for (const PermanentProps& asset : GameDataUtils.PermanentPropsList) count += asset.CurrentNumb + 1;
    return count;
}

void OpenChestTab(HeadlessGame& game) {
    game.Tap("btnPropeller");
    game.Wait(0.5f);
    game.Tap("btnTreasure");
}

TEST(ChestShow, CountsEveryItemOutAndThenFillsItsChestsSlots) {
    // Each digit of countdown is a number shown while items come out, and each digit of slots is a
    // card that must be visible at the end: three items fill slots 4, 5 and 7.
    struct Case {
        const char* chest;
        const char* name;
        std::string countdown;
        std::string slots;
    };
    HeadlessGame game;
    for (const Case& each :
         {Case{"Free", "FREE CHEST", "3210", "457"}, Case{"Regular", "REGULAR CHEST", "543210", "13457"},
          Case{"Deluxe", "DELUXE CHEST", "876543210", "12345678"}}) {
        SCOPED_TRACE(each.chest);
        MapRoot::Instance()->OpenChestGetReward(each.chest);
        game.Wait(1);
        EXPECT_EQ(game.TextOf("txtChestName"), each.name);
        std::string countdown;
        // Runs at every check and records a number when it changes. A hidden counter gives an
        // empty text, which every string ends with, so it adds nothing. This works because the
        // counts have a single digit.
        const auto watch = [&] {
            const std::string left = game.Visible("ChestRewardNum") ? game.TextOf("ChestRewardNum") : "";
            if (!countdown.ends_with(left)) countdown += left;
            return static_cast<bool>(game.Visible("btnContinue"));
        };
        ASSERT_TRUE(game.WaitFor(watch, 20));
        EXPECT_EQ(countdown, each.countdown);

        game.Wait(3);
        std::string slots;
        for (const char slot : std::string_view("12345678")) {
            if (game.Visible(std::string("Item") + slot + "/Card")) slots += slot;
        }
        EXPECT_EQ(slots, each.slots);
        game.Tap("btnContinue");
        game.Wait(0.5f);
        EXPECT_EQ(game.Top(), "UI_MenuNavigation");
    }
    // The three chests were opened in one game, so their contents of 3, 5 and 8 add up.
    EXPECT_EQ(ItemsOwned(), 3 + 5 + 8) << "the show grants nothing more";
}

TEST(ChestTab, TheFreeChestTakesAVideoAndItsCooldownSurvivesARestart) {
    HeadlessGame game;
    OpenChestTab(game);
    EXPECT_TRUE(game.Visible("btnTreasure/imgRedPoint"));
    game.Tap("btnOpenFreeChest");
    game.Until("btnContinue");
    EXPECT_EQ(ItemsOwned(), 3);

    // Away for an hour, which has to come off the cooldown: just under an hour is left of two.
    game.Restart(3600);
    while (game.Top() != "UI_MenuNavigation") Game().CloseCurrentPanelNotAnim();
    OpenChestTab(game);
    game.Wait(1);
    EXPECT_EQ(game.TextOf("titleFreeTimeNumTip"), "3/4");
    EXPECT_TRUE(game.TextOf("btnOpenFreeChest").starts_with("00:59:")) << game.TextOf("btnOpenFreeChest");
    EXPECT_FALSE(game.Visible("btnTreasure/imgRedPoint"));
    // During the cooldown the tap must start neither a video nor a chest, so the three items stay
    // three.
    game.Tap("btnOpenFreeChest");
    game.Wait(5);
    EXPECT_EQ(ItemsOwned(), 3);
}

TEST(ChestTab, TheDeluxeChestCostsItsPrice) {
    // One diamond short of two chests at 80: the first leaves 79, and the second must be refused.
    HeadlessGame game({.prepare = [] { GameDataUtils.m_CurrentDiamondNum = 159; }});
    OpenChestTab(game);
    game.Tap("btnOpenDeluxChest");
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("BackGroup/TipsText"), "Open a deluxe chest for 80 diamonds?");
    game.Tap("ContinueButton");
    game.Until("btnContinue");
    game.Tap("btnContinue");
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("btnDiamand"), "79");

    game.Tap("btnOpenDeluxChest");
    game.Wait(0.5f);
    EXPECT_TRUE(game.Visible("NoEnoughtPanel"));
    EXPECT_EQ(ItemsOwned(), 8);
}

TEST(ChestTab, ShowsWhatItTakesUntilChestsAreUnlocked) {
    HeadlessGame game;
    // Changed before the panel opens, since the tab is laid out for the locked state when it is
    // shown.
    GameDataUtils.m_NewPlayerGuideData.UnlockChest = false;
    Game().OpenUIBoosterPanel(true, false);
    game.RunFrames(1);
    EXPECT_TRUE(game.Visible("UnlockObj/tip_money_txt"));
    EXPECT_FALSE(game.Visible("btnOpenDeluxChest"));
    EXPECT_FALSE(game.Visible("btnAsset"));
}

TEST(ChestTray, KeepsItsQueueAcrossARestartAndPaysEachChestOnce) {
    HeadlessGame game;
    EXPECT_FALSE(game.Visible("btn_OneBox"));
    // Puts two chests in the tray; the restart that follows must bring both back.
    for (int i = 0; i < 2; ++i) Game().FixedUIMain->SendUFOState("normal", {});
    game.Restart();

    game.Tap("btn_Open");
    game.Wait(0.5f);
    const BigInteger before = GameDataUtils.m_CurrentMoney;
    game.Tap("Chest1");
    EXPECT_GT(GameDataUtils.m_CurrentMoney - before, MapRoot::CaculateUFOReward(10));
    game.Wait(0.5f);
    // With one chest left the drawer closes, and the tray's own button opens that last chest
    // directly.
    EXPECT_FALSE(game.Visible("Drawer"));

    game.Tap("btn_OneBox");
    // The queue itself must be empty too, or the paid chest would return after the next start.
    EXPECT_TRUE(GameDataUtils.tcInfo.empty());
    EXPECT_FALSE(game.Visible("btn_OneBox"));
}

}  // namespace
