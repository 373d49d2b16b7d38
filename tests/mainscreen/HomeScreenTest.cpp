/*
 * Plays the home screen as a player would, tapping nodes by name in a headless game and reading
 * back texts, visibility and the topmost panel. It covers the display that stays on screen, the
 * bottom menu and the opening scenes. Several tests write straight into the shared GameDataUtils
 * state or send an event, then let the game run so that the screen can react. Each test builds its
 * own game, and the waits between steps decide which animation or timer is being checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"

namespace {

TEST(HeadsUpDisplay, TheSelectorGoesRoundTheBuyQuantities) {
    HeadlessGame game;
    int index = 0;
    for (const char* caption : {"x10", "x100", "NEXT", "MAX", "x1"}) {
        game.Tap("ExpandButton");
        EXPECT_EQ(game.TextOf("ExpandButton/ExpandText"), caption);
        // The index is raised before the remainder is taken, so the five taps expect 1, 2, 3, 4
        // and then 0, which belongs to x1.
        EXPECT_EQ(GameDataUtils.m_ExpandByIndex, ++index % 5);
    }
}

TEST(HeadsUpDisplay, AtRestNoButtonCoversTheFirstShopsControls) {
    HeadlessGame game;
    game.Until("imgRedPoint4", 30);  // the notice that raises the treasure hunt's button
    game.Require("BattlePassBtn");
    for (const Ref<Button>& button : Game().FixedUIMain->GetNode()->GetAllInChildren<Button>()) {
        for (const char* plate : {"Line0/Floor", "Line1/Floor", "Line2/Floor"}) {
            const Rect shared = button->GetNode()->ScreenRect().Intersection(game.Require(plate)->ScreenRect());
            // Two rectangles overlap only when both sides of the shared area are positive, so a
            // button that merely touches a plate passes.
            EXPECT_TRUE(shared.Width() <= 0 || shared.Height() <= 0) << button->GetNode()->Path() << " on " << plate;
        }
    }
}

TEST(HeadsUpDisplay, TheFirstGoldTicketBringsOutItsCounter) {
    HeadlessGame game({.prepare = [] { GameDataUtils.m_CurrentGoldTicket = 0; }});
    EXPECT_FALSE(game.Visible("GoldTicketsButton"));
    GameController::AddGoldTicket(2);
    EXPECT_EQ(game.TextOf("GoldTicketsButton/txtGoldTicket"), "2");
}

TEST(HeadsUpDisplay, OnlyTheHeaviestSharePromptIsShownAndOnlyAtHome) {
    HeadlessGame game;
    std::string shown;
    // Each entry logs into the same string: its first callback writes the id and its second a plus
    // sign, so the string shows which prompts ran and in what order.
    const auto queue = [&](int id, int weight) {
        GameDataUtils.sharePanelInfoList.push_back(
            {Callback<int>::Unowned([&](int row) { shown += std::to_string(row); }),
             Callback<int, int>::Unowned([&](int, int) { shown += "+"; }), id, -1, weight});
    };
    Game().OpenSettingPanel();
    queue(1, 90);
    queue(2, 130);
    queue(3, 130);
    game.Wait(1);
    // Three prompts are queued by now, but the settings panel is open and holds them all back.
    EXPECT_EQ(shown, "");
    Game().CloseCurrentPanel();
    game.Wait(1);
    queue(4, 1);
    game.Wait(1);
    // Prompts 2 and 3 tie at 130 and the one queued first wins. Prompts 1 and 3 are dropped rather
    // than kept for later, so number 4 gets its turn with a weight of only 1.
    EXPECT_EQ(shown, "2+4");
}

TEST(HeadsUpDisplay, ANewMilestoneToastReplacesTheOldAndGetsItsFullTime) {
    HeadlessGame game;
    MilestoneData milestone{.UnLockID = -1, .BuffType = "ProfitBoost", .BuffTarget = -1, .BuffPower = 1.5};
    Events::DisPatchEvent("MilestoneCompleteTipsApper", {.MilestoneData = &milestone});
    game.Wait(2);
    EXPECT_TRUE(game.TextOf("MilestoneCompleteTips").ends_with(" X1.5"));
    milestone.UnLockID = milestone.BuffTarget = 1;
    Events::DisPatchEvent("MilestoneCompleteTipsApper", {.MilestoneData = &milestone});
    // This moment is 4.5 seconds after the first toast but 2.5 after the second. One second later,
    // 3.5 after the second, the toast has to be gone, so the first toast's timer must not decide
    // when the second one ends.
    game.Wait(2.5f);
    EXPECT_TRUE(game.TextOf("MilestoneCompleteTips").starts_with("Bakery"));
    EXPECT_TRUE(game.TextOf("MilestoneCompleteTips").ends_with(" X2"));
    game.Wait(1);
    EXPECT_FALSE(game.Visible("MilestoneCompleteTips"));
}

TEST(HeadsUpDisplay, APromotionsEntranceCountsDownAndGoesWhenItIsClosed) {
    HeadlessGame game;
    game.Wait(1);
    GameEventData promotion{.EventID = "1001", .EventType = "X4BUFF", .CurrentDuration = 100, .Active = true};
    Game().FixedUIMain->OpenCloseEventEntrance(promotion);
    // Of the 100 seconds 10 have passed, which leaves 90, shown as 00:01:30.
    game.Wait(10);
    EXPECT_EQ(game.TextOf("GameEventButton"), "00:01:30");
    promotion.Active = false;
    Game().FixedUIMain->OpenCloseEventEntrance(promotion);
    game.Wait(1);
    EXPECT_FALSE(game.Visible("GameEventButton"));
}

TEST(HeadsUpDisplay, AResumedEventKeepsItsManagers) {
    HeadlessGame game;
    game.GoToWorld(2);
    game.Wait(1);
    // The flag is set in world 2 itself and read again after a trip to world 0 and back.
    GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(0) = true;
    game.GoToWorld(0);
    game.GoToWorld(2);
    game.Wait(1);
    EXPECT_TRUE(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(0));

    game.GoToWorld(0);
    // This counter is the only thing changed between the two returns to world 2, so it is what
    // makes the second one start with the flag cleared.
    GameDataUtils.currentEnterActivityCount = 1;
    game.GoToWorld(2);
    game.Wait(1);
    EXPECT_FALSE(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(0));
}

TEST(BottomMenu, AButtonOpensSwitchesAndClosesItsPage) {
    HeadlessGame game;
    // The taps open the first page, switch to the second, switch back, close the page by tapping
    // its own button, and open it again. The page left open at the end is needed by the check
    // after the loop.
    for (const auto& [button, top] : {std::pair{"btnInfo", "UI_MessagePanel"},
                                      {"btnUpgrade", "UI_UpgradePanel"},
                                      {"btnInfo", "UI_MessagePanel"},
                                      {"btnInfo", "UI_MenuNavigation"},
                                      {"btnInfo", "UI_MessagePanel"}}) {
        game.Tap(button);
        game.Wait(0.5f);
        EXPECT_EQ(game.Top(), top);
        EXPECT_EQ(static_cast<bool>(game.Visible(std::string(button) + "/Click_Img")), !Game().isInUIMenuNavigation());
    }
    game.Tap("btnInfo");
    // There is no wait after the previous tap, so this one arrives while the page is still closing
    // and must not open the upgrade page.
    game.Tap("btnUpgrade");
    game.Wait(0.5f);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation") << "a tap while a page closes is ignored";
}

TEST(BottomMenu, ALockedButtonIgnoresTaps) {
    HeadlessGame game({.save = "started"});
    Game().menuNavigation->ForceOpenMenu(true);
    game.Tap("btnRebirth");
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

TEST(BottomMenu, TheAdviceToBeRebornRestsAfterALookAtTheFameScreen) {
    HeadlessGame game;
    GameDataUtils.m_UnlockTowerDataList.at(GameController::CheckUnLockTowerIndex()).IsUnlock = true;
    // Every call sets the factor, runs one check of the menu and reads the badge, so the calls
    // themselves use up the rest period counted below.
    const auto advised = [&](double factor) {
        Game().NextPrestigeMut = factor;
        Game().menuNavigation->CheckMenuRedPoint();
        return Game().FixedUIMain->Find("imgRedPoint4")->IsActiveSelf();
    };
    // The limit is strict: a factor of exactly 2 gives no advice, while 2.01 does.
    EXPECT_FALSE(advised(2));
    EXPECT_TRUE(advised(2.01));
    Events::DisPatchEvent("ReSetRebirthIsRedCD");
    // After the reset 18 checks stay silent even at a factor of 3, and the 19th shows the badge
    // again.
    for (int check = 0; check < 18; ++check) EXPECT_FALSE(advised(3));
    EXPECT_TRUE(advised(3));
}

TEST(Intro, ItPlaysEverySceneAndEnds) {
    HeadlessGame game({.save = ""});
    EXPECT_TRUE(GameDataUtils.isInAnimatedScenes);
    for (const char* scene : {"Mov_1", "Mov_2", "Mov_3", "Mov_4"}) {
        // Waiting for the scene to appear first keeps the tap from landing on the one before it.
        game.Until(std::string("UI_BeginPanel/") + scene, 4);
        game.Tap("NextButton");
    }
    EXPECT_TRUE(game.WaitFor([&] { return !game.Visible("UI_BeginPanel"); }, 4));
    EXPECT_FALSE(GameDataUtils.isInAnimatedScenes);
}

TEST(Intro, ItCanBeSkipped) {
    HeadlessGame game({.save = ""});
    game.Tap("SkipButton");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Visible("UI_BeginPanel"));
    EXPECT_FALSE(GameDataUtils.isInAnimatedScenes);
}

}  // namespace
