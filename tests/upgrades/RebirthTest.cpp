/*
 * Plays rebirths in a headless game by the plain, video and diamond ways, and checks the fame
 * paid, what is kept and what a restart brings back. Most tests share a fixture that notes the
 * fame held at the start and, when the contract opens, the fame on offer, so that the result can
 * be compared with their sum. The game's state is global: tests change it directly, then let more
 * than a second pass, because the offer is only worked out once a second. The last tests build
 * their own games, for the promotion, the career strip and time away during the video.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"

namespace {

/// A player with 1,100 fame, whose earnings are worth several times that and a new building.
class Rebirth : public testing::Test {
protected:
    // The wait outlasts the one-second period of the offer, so that gain holds the value after a
    // test has changed the earnings or called Offer. It is read here because the rebirth uses the
    // offer up.
    void OpenContract() {
        game.Wait(1.1f);
        gain = GameDataUtils.m_NextPrestige;
        Tap("btnRebirth");
        Tap("RiseFameButton");
    }
    // The pause lets the panel that a tap opens settle before the next step. Tests that check what
    // happens at the tap itself call game.Tap instead.
    void Tap(std::string_view path) {
        game.Tap(path);
        game.Wait(0.4f);
    }
    /// Makes a rebirth worth this much fame.
    static void Offer(int points) { GameDataUtils.m_UseEndPrestige += GameDataUtils.GetNextPrestige() - points * 1000; }
    // Waits for the show to appear before waiting for it to go; otherwise the second wait could
    // succeed before the show had begun.
    void WatchShow() {
        game.Until("UI_ReSetAnimPanel");
        ASSERT_TRUE(game.WaitFor([this] { return !game.Visible("UI_ReSetAnimPanel"); }, 6));
    }
    /// Leaves the popup that follows a rebirth, and waits for the home screen.
    void Home(std::string_view button) {
        game.Until(button, 10);
        game.Wait(0.4f);
        Tap(button);
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_MenuNavigation"; }, 10));
    }
    // Closes the info panel again after reading it, so that the next tap finds the home screen.
    std::string MilestoneTally() {
        Tap("btnInfo");
        const std::string tally = game.TextOf("MilestoneTargetText");
        Game().CloseCurrentPanelNotAnim();
        return tally;
    }
    // Checks the running game first: the contract's periodic updates have stopped and the menu
    // responds. Then it restarts, so that the remaining checks hold for what the game brings back.
    // Callers pass the whole fame expected, not the gain, and must have left any popup that
    // follows the show.
    void ExpectAfterRestart(const BigInteger& fame, bool linesKept) {
        EXPECT_TRUE(Game().menuNavigation->RisetRedPointCanOpen);
        EXPECT_FALSE(Scheduler().IsPending("LoopUpdateShowNextPrestige"));
        EXPECT_FALSE(Scheduler().IsPending("LoopUpdateNextProfits"));
        EXPECT_FALSE(Scheduler().IsPending("LoopUpdateReSetPanelADSButtonStatus"));
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_MenuNavigation"; }, 10));
        Tap("btnUpgrade");
        EXPECT_EQ(game.Top(), "UI_UpgradePanel") << "the menu works again";

        game.Restart();
        EXPECT_EQ(GameController::TotalPrestige(), fame);
        // Fame is stored in thousandths, and each stored unit adds 20 to a base of 1,000,000. A
        // fame of 1,100 is 1,100,000 stored, which gives 1,000,000 + 22,000,000 = 23,000,000, or
        // 23 times the base.
        EXPECT_EQ(GameDataUtils.m_AllMulDic["PrestigeProfit"].at(3), 1'000'000 + fame * 20);
        EXPECT_EQ(GameDataUtils.m_ReSetCount, 4);
        EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 5);
        EXPECT_EQ(GameDataUtils.m_ProductionData[3].Active, linesKept);
        EXPECT_EQ(GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade[0], linesKept);
    }

    HeadlessGame game{{.prepare = [] { GameDataUtils.m_LifetimeEarnings = BigInteger::Pow(10, 26); }}};
    // Must stay declared after game: members are initialised in order, and this reads the state
    // that the game has set up.
    const BigInteger held = GameController::TotalPrestige();
    BigInteger gain;
};

TEST_F(Rebirth, HappensAtOnceWhenThereIsNoVideo) {
    OpenContract();
    EXPECT_TRUE(game.Visible("HasNewTowerPanel"));
    Sdk().SetADSState(kVideoAd, false);
    // No time passes between this tap and the next check, so the money must be reset by the tap
    // itself and not by the show.
    game.Tap("ReadyPanel/ReSetButton");
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 0);
    WatchShow();
    ExpectAfterRestart(held + gain, false);
}

TEST_F(Rebirth, CanDeclineTheVideo) {
    OpenContract();
    Tap("ReadyPanel/ReSetButton");
    // The first button leads to the offer of a video; this one, on that offer, goes on without it,
    // so the fame gained has no bonus.
    Tap("ReSetButtonPanel/ReSetButton");
    WatchShow();
    ExpectAfterRestart(held + gain, false);
}

TEST_F(Rebirth, GivesAFifthMoreForAVideoAndSaysSo) {
    OpenContract();
    // The fifth is taken of the offer and the extra fame together, not of all the fame held: an
    // offer of 2,000 with 100 extra gives 420. It is worked out before the rebirth changes either
    // figure.
    const BigInteger bonus = (gain + GameDataUtils.m_ExtraPrestige) / 5;
    Tap("ReadyPanel/ReSetButton");
    Tap("WatchADSButton");
    WatchShow();
    game.Until("ExtraTipsText", 10);
    game.Wait(0.4f);
    Tap("BackPanel/BackButton");
    ExpectAfterRestart(held + gain + bonus, false);
}

TEST_F(Rebirth, KeepsTheLinesForDiamonds) {
    OpenContract();
    Tap("DontReSetButton");
    Tap("ContinueButton");
    // The diamonds are already spent here, before the show has been waited for.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 400);
    WatchShow();
    game.Until("UI_GetTimeJumpAndMorePrestigePanel", 10);
    game.Wait(0.4f);
    Tap("OKButton");
    ExpectAfterRestart(held + gain, true);
}

TEST_F(Rebirth, TheShowSaysWhatEachWayGains) {
    // Each offer doubles the profits, so that none is warned of. The video adds a fifth of the offer and of the
    // extra fame, which is 100 at first.
    const struct {
        const char* way;
        int offer;
        bool hasVideo;
        std::vector<const char*> taps;
        const char* shown;
        const char* popup;
    } ways[]{
        {"after a video", 2000, true, {"ReadyPanel/ReSetButton", "WatchADSButton"}, "+2,420", "BackPanel/BackButton"},
        {"without the video", 4000, true, {"ReadyPanel/ReSetButton", "ReSetButtonPanel/ReSetButton"}, "+4,000", ""},
        {"when there is no video", 8000, false, {"ReadyPanel/ReSetButton"}, "+8,000", ""},
        {"for diamonds", 16000, true, {"DontReSetButton", "ContinueButton"}, "+16,000", "OKButton"},
    };
    for (const auto& [way, offer, hasVideo, taps, shown, popup] : ways) {
        // The rounds share one game, so the fame held grows and the offers must grow with it. The
        // first round leaves 1,100 + 2,420 = 3,520, which makes profits 71.4 times the base; the
        // 4,000 offered next adds 80, which is more than double.
        Offer(offer);
        OpenContract();
        // Read with the contract open but before the taps that start the rebirth, so that the
        // later difference is the whole gain, bonus included.
        const BigInteger before = GameController::TotalPrestige();
        Sdk().SetADSState(kVideoAd, hasVideo);
        for (const char* button : taps) Tap(button);
        game.Until("UI_ReSetAnimPanel/Banner/Gain");
        EXPECT_EQ(game.TextOf("UI_ReSetAnimPanel/Banner/Gain"), shown) << way;
        // Compares the banner with the fame really added while the show is still on, which
        // requires the fame to be credited before the show ends.
        EXPECT_EQ(game.TextOf("UI_ReSetAnimPanel/Banner/Gain"),
                  "+" + GameDataUtils.GetTillholdMoneyMode(GameController::TotalPrestige() - before))
            << way << ": the figure is the fame added";
        WatchShow();
        // An empty popup name marks a way that returns to the home screen by itself; the wait
        // below serves both cases.
        if (*popup) Home(popup);
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_MenuNavigation"; }, 10)) << way;
    }
}

// The welcome-back money that waits under a rebirth's panels was earned by the building that the rebirth resets: every
// way into a rebirth pays it there first, so that it counts in the lifetime earnings, and none of it is offered in the
// new building.
TEST_F(Rebirth, EveryWayPaysTheWelcomeBackMoneyThatWaitsIntoTheOldBuildingOnce) {
    const struct {
        const char* way;
        bool hasVideo;
        std::vector<const char*> taps;
        const char* popup;
    } ways[]{
        {"after a video", true, {"ReadyPanel/ReSetButton", "WatchADSButton"}, "BackPanel/BackButton"},
        {"without the video", true, {"ReadyPanel/ReSetButton", "ReSetButtonPanel/ReSetButton"}, ""},
        {"when there is no video", false, {"ReadyPanel/ReSetButton"}, ""},
        {"for diamonds", true, {"DontReSetButton", "ContinueButton"}, "OKButton"},
        {"in the booster shop", true, {"boosterCell9/btnBuy", "ContinueButton"}, "OKButton"},
    };
    int offer = 2000;
    for (const auto& [way, hasVideo, taps, popup] : ways) {
        SCOPED_TRACE(way);
        // Opened anew in each round, since the rebirth of the round before may have cleared them.
        Stages::OpenLines(kLineCount, 10, true);  // which earn while the player is away
        // Doubled before use, so the first round offers 4,000 and the fifth 64,000, keeping pace
        // with the fame that earlier rounds have added.
        Offer(offer *= 2);
        GameDataUtils.m_CurrentDiamondNum = 1000;
        // The booster shop sells the rebirth without the contract, so this way opens another panel
        // and has to scroll to its cell first.
        const bool inTheShop = std::string_view(taps.front()).starts_with("boosterCell");
        inTheShop ? Tap("btnPropeller") : OpenContract();
        // The panel is opened before the player goes away, so that the welcome-back money has to
        // wait beneath it.
        game.Away(600);
        ASSERT_TRUE(game.WaitFor([] { return Game().GetIsInUIHomeOpenOffline(); }, 5));
        // Both figures are taken after the return and before the rebirth, so the rise in lifetime
        // earnings can be compared with what was owed.
        const BigInteger owed = Game().WhatIsStillOwed().money;
        const BigInteger lifetime = GameDataUtils.m_LifetimeEarnings;
        Sdk().SetADSState(kVideoAd, hasVideo);
        if (inTheShop) game.Drag({540, 1500}, {540, 500}, 0.3f);
        for (const char* button : taps) Tap(button);
        WatchShow();
        EXPECT_FALSE(Game().GetIsInUIHomeOpenOffline());
        // Not compared with zero, because the new building may have earned a little of its own by
        // now.
        EXPECT_LT(GameDataUtils.m_CurrentMoney, owed / 2) << "not in the new building";
        EXPECT_GE(GameDataUtils.m_LifetimeEarnings, lifetime + owed);
        // The half leaves room for ordinary earnings but not for a second payment. With 100 owed,
        // a rise from 100 to just under 150 passes, while paying twice would give 200.
        EXPECT_LT(GameDataUtils.m_LifetimeEarnings, lifetime + owed + owed / 2) << "once";
        if (*popup) Home(popup);
        ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_MenuNavigation"; }, 10));
        // Gives a late dialog time to open before the top panel is checked again.
        game.Wait(1);
        EXPECT_EQ(game.Top(), "UI_MenuNavigation") << "no welcome-back dialog in the new building";
    }
}

TEST_F(Rebirth, TheMilestoneTabCountsTheMilestonesThatTheLinesKeep) {
    Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 0, .UpCount = 120});
    const std::string reached = MilestoneTally();
    // Without a milestone reached, the comparison after the rebirth would hold even if the lines
    // had been lost.
    ASSERT_NE(reached, "0/625");
    OpenContract();
    Tap("DontReSetButton");
    Tap("ContinueButton");
    WatchShow();
    Home("OKButton");
    EXPECT_EQ(MilestoneTally(), reached) << "a rebirth for diamonds keeps the lines";

    // Offers twice the fame now held, whatever the first rebirth left. That more than doubles the
    // profits at such amounts: going from 1,000 to 3,000 fame raises them from 21 to 61 times the
    // base, so no warning gets in the way.
    GameDataUtils.m_UseEndPrestige += GameDataUtils.GetNextPrestige() - GameController::TotalPrestige() * 2;
    OpenContract();
    Sdk().SetADSState(kVideoAd, false);
    Tap("ReadyPanel/ReSetButton");
    WatchShow();
    ASSERT_TRUE(game.WaitFor([] { return HeadlessGame::Top() == "UI_MenuNavigation"; }, 10));
    EXPECT_EQ(MilestoneTally(), "0/625");
}

TEST_F(Rebirth, ForDiamondsUnlocksTheNewBuildingBeforeTheShow) {
    OpenContract();
    Tap("DontReSetButton");
    Tap("ContinueButton");
    game.Until("UI_ReSetAnimPanel");
    // Restarts while the show is still up, so the unlocking must have been stored by then and
    // cannot wait for the show to end.
    game.Restart();
    EXPECT_EQ(GameDataUtils.m_CurrentTowerMax, 5);
    EXPECT_TRUE(GameDataUtils.m_UnlockTowerDataList.at(5).IsUnlock);
}

TEST_F(Rebirth, ThatGainsNothingIsNotOffered) {
    // With nothing to gain the profits stay as they are, hence 1X, and the only way on is back to
    // the fame panel.
    Offer(0);
    OpenContract();
    EXPECT_EQ(game.TextOf("NextProfitsText"), "1X");
    EXPECT_FALSE(game.Visible("ReadyPanel"));
    Tap("NotReadyPanel/BackButton");
    EXPECT_EQ(game.Top(), "UI_RiseFamePanel");
}

TEST_F(Rebirth, ThatDoesNotDoubleProfitsIsWarnedOfOnceAndNotSoldForDiamonds) {
    // With 1,100 held the profits are 23 times the base. Another 575 makes 1,675, or 34.5 times,
    // and 34.5 / 23 = 1.5, which is short of the doubling.
    Offer(575);
    OpenContract();
    EXPECT_EQ(game.TextOf("NextProfitsText"), "1.5X");
    // The diamond button opens a notice that can only be acknowledged: it has no button to buy
    // with.
    Tap("DontReSetButton");
    EXPECT_FALSE(game.Visible("ContinueButton"));
    Tap("OKButton");

    game.Tap("ReadyPanel/ReSetButton");
    game.Tap(Vec2{540, 960});  // too early to count
    game.Wait(0.4f);
    Tap("PreventReSetPanel");
    Tap("PreventReSetPanel");
    // Tapping the warning away leaves the contract on top; no rebirth has begun.
    EXPECT_EQ(game.Top(), "UI_RiseWarningPanel");
    // The same button now goes straight on to the reset panel, as the warning has been given.
    Tap("ReadyPanel/ReSetButton");
    EXPECT_EQ(game.Top(), "UI_ReSetPanel");
}

TEST_F(Rebirth, TheFirstBringsAHundredPointsMore) {
    GameDataUtils.m_ReSetCount = 0;
    Offer(2000);
    OpenContract();
    // The offer of 2,000 and the 100 points for a first rebirth are shown as one sum, which is
    // 2,100,000 in stored units.
    EXPECT_EQ(game.TextOf("BackGroup/PrestigeText"), "2,100");
    Sdk().SetADSState(kVideoAd, false);
    game.Tap("ReadyPanel/ReSetButton");
    EXPECT_EQ(GameController::TotalPrestige(), held + 2'100'000);
}

// The fame on offer is worked out once a second, and a second rebirth may follow the first within it.
TEST_F(Rebirth, PaysOnlyTheFameEarnedSinceTheLastOneHoweverSoonItFollows) {
    // These call the controller directly, because two rebirths in a row without a frame between
    // them cannot be had through the panels.
    const struct {
        const char* name;
        void (*rebirth)();
    } paths[] = {
        {"plain", [] { Game().ReSetGame(); }},
        {"video", [] { Game().GetMorePrestige(); }},
        {"diamonds", [] { Game().DontReSetRise(); }},
    };
    for (const auto& [name, rebirth] : paths) {
        // Raises the earnings to bring a new offer after the previous path used up the last one;
        // the wait then lets it be worked out.
        GameDataUtils.m_LifetimeEarnings *= 4;
        game.Wait(1.1f);
        // Hides the fixture's member of the same name. This is the current fame alone, without the
        // extra fame, so the same sum is expected of the video path, whose bonus is not counted
        // here.
        const BigInteger held = GameDataUtils.m_CurrentPrestige;
        const BigInteger offered = GameDataUtils.m_NextPrestige;
        ASSERT_GT(offered, 0) << name;
        rebirth();
        // Runs before the offer is worked out again. If the first call left the old offer
        // standing, the fame would rise by twice the amount offered.
        rebirth();
        EXPECT_EQ(GameDataUtils.m_CurrentPrestige, held + offered) << name;
    }
}

TEST(DiamondRebirth, CostsSixtyDuringThePromotion) {
    HeadlessGame game({.prepare = [] { GameDataUtils.m_LifetimeEarnings = BigInteger::Pow(10, 26); }});
    game.Wait(1.1f);
    // Set before the panels open, so that the price they show is already the reduced one. The
    // player holds exactly that price, and the purchase must leave zero.
    GameDataUtils.GameEventDataDic["Booster_discount3001"].Active = true;
    GameDataUtils.m_CurrentDiamondNum = 60;
    for (const char* button : {"btnRebirth", "RiseFameButton", "DontReSetButton"}) {
        game.Tap(button);
        game.Wait(0.4f);
    }
    EXPECT_EQ(game.TextOf("DiscountText"), "60");
    game.Tap("ContinueButton");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, 0);
}

// The career strip scrolls under a viewport that sits inside its box. At either end of the scroll the track's round
// end rests at the viewport's edge, as far in from the box as the cut at the other side, the buildings still reach the
// box's edge, and the fill for that end's building stops in the middle of the building's stop.
TEST(FamePage, TheCareerTrackEndsAtTheSameInsetOnBothSides) {
    HeadlessGame game;
    game.Tap("btnRebirth");
    game.Wait(1.1f);
    const Rect box = game.Require("RiseFameBackGroup/Scroll View")->ScreenRect();
    const Rect view = game.Require("Scroll View/Viewport")->ScreenRect();
    // The viewport must be truly inset; with no inset at all, the comparison of the two sides
    // would pass as well.
    EXPECT_GT(view.min.x - box.min.x, 10);
    EXPECT_FLOAT_EQ(view.min.x - box.min.x, box.max.x - view.max.x);

    const Ref<Node> items = game.Require("Viewport/Content/ItemLayOut");
    const Ref<Slider> career = game.Require("Content/CareerSlider")->Get<Slider>();
    const Ref<Image> fill = career->Find<Image>("Fill");
    // Collects the slider values of the buildings unlocked by money, in table order, so that an
    // index here matches the child index in the strip.
    std::vector<int> bars;
    for (const TowerUnlockDataInfo& row : GameDataUtils.TowerUnlockInfoData) {
        if (row.UnlockType == "Money") bars.push_back(row.bar);
    }
    // Scrolls to one end, fills the track up to the given building and runs a frame so that the
    // layout follows before anything is measured. Returns the screen rectangles of the track and
    // of that building.
    const auto showAt = [&](float position, int building) {
        game.Require("RiseFameBackGroup/Scroll View")->Get<ScrollRect>()->SetNormalizedPosition(0, position);
        career->SetValue(static_cast<float>(bars.at(building)));
        game.RunFrames(1);
        const Ref<Node> item = items->Child(building);
        // The fill is drawn over a fraction of its rectangle, so its visible end lies at that
        // fraction of the width: from 200 to 1,200 with an amount of 0.25, it ends at 450. That
        // point must meet the centre of the stop within 1.
        EXPECT_NEAR(fill->GetNode()->ScreenRect().At({fill->FillAmount(), 0}).x,
                    item->Find("Stop")->ScreenRect().Center().x, 1)
            << building;
        return std::pair{career->GetNode()->ScreenRect(), item->ScreenRect()};
    };
    const auto [trackAtStart, first] = showAt(0, 0);
    EXPECT_NEAR(trackAtStart.min.x, view.min.x, 0.01f);
    // The track runs on past the other side of the viewport, which shows that the strip really has
    // something to scroll.
    EXPECT_GT(trackAtStart.max.x, view.max.x);
    EXPECT_NEAR(first.min.x, box.min.x, 0.01f);

    // Mirrors the checks above at the far end, with the last building.
    const auto [trackAtEnd, last] = showAt(1, items->ChildCount() - 1);
    EXPECT_NEAR(trackAtEnd.max.x, view.max.x, 0.01f);
    EXPECT_LT(trackAtEnd.min.x, view.min.x);
    EXPECT_NEAR(last.max.x, box.max.x, 0.01f);
}

// The time away while the rebirth's video plays was spent in the old building: it is earned there, before the lines are
// cleared, and counts toward the fame, once, as the same time spent just before the video does.
TEST(RebirthForTheVideo, TheTimeAwayWhileItPlaysIsEarnedByTheOldBuildingOnce) {
    constexpr int kTenHours = 10 * 3600;
    struct Outcome {
        BigInteger earned, fame;
    };
    // Each run builds its own game, so the two outcomes differ only in when the ten hours are
    // spent.
    const auto rebirth = [](bool awayWhileItPlays) {
        // Lifetime earnings of the order of what the lines earn in the ten hours, so that these count in the fame.
        HeadlessGame game{{.prepare = [] { GameDataUtils.m_LifetimeEarnings = BigInteger::Pow(10, 24); }}};
        Stages::OpenLines(kLineCount, 10, true);
        for (int line = 0; line < kLineCount; ++line) {
            Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = line, .UpCount = 600});
        }
        GameDataUtils.m_UseEndPrestige += GameDataUtils.GetNextPrestige() - GameController::TotalPrestige() * 2;
        game.Wait(1.1f);
        const BigInteger lifetime = GameDataUtils.m_LifetimeEarnings;
        const BigInteger fame = GameController::TotalPrestige();
        for (const char* button : {"btnRebirth", "RiseFameButton", "ReadyPanel/ReSetButton"}) {
            game.Tap(button);
            game.Wait(0.4f);
        }
        if (!awayWhileItPlays) {
            game.Away(kTenHours);
            // The money must be waiting before the video starts, so that the rebirth has it to pay
            // out.
            EXPECT_TRUE(game.WaitFor([] { return Game().GetIsInUIHomeOpenOffline(); }, 5));
        }
        game.Tap("WatchADSButton");
        game.Wait(0.4f);
        // The video has been started by the tap above, so the absence falls within it.
        if (awayWhileItPlays) game.Away(kTenHours);
        game.Until("UI_ReSetAnimPanel", 10);
        // Measured as soon as the show appears, before the new building can add much of its own.
        return Outcome{GameDataUtils.m_LifetimeEarnings - lifetime, GameController::TotalPrestige() - fame};
    };
    const Outcome before = rebirth(false);
    const Outcome during = rebirth(true);
    // The two may differ by less than a thousandth of the first, since the moments of play around
    // the absence are not identical: for 10^24 the difference must stay below 10^21.
    const auto agree = [](const BigInteger& a, const BigInteger& b) { return BigInteger::Abs(a - b) * 1000 < a; };
    // Makes sure that the ten hours earned a sizeable sum; two runs that both lost it could
    // otherwise agree.
    EXPECT_GT(before.earned, BigInteger::Pow(10, 23));
    EXPECT_PRED2(agree, before.earned, during.earned);
    EXPECT_PRED2(agree, before.fame, during.fame);
}

}  // namespace
