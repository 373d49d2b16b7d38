/*
 * Checks that countdowns, offline pay and daily limits follow the clock correctly. The game runs
 * headless on a virtual clock that can be slowed in frame rate, moved while away, or set to
 * another date by a restart. Saved state is prepared before the game starts, because the start
 * itself compares stored times with the clock. The tests then compare the records in GameDataUtils
 * with the texts on the screen, since both have to agree.
 */
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "mainscreen/offline/DailyLimits.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int64_t kHalfHour = 1800;

/// Starts the wheel's and the hunt's cooldowns, the video buff and the gift offer, each with half an hour to go.
void StartCountdowns() {
    // The end time and the remaining seconds are set from one reading of the clock, so that they
    // describe the same moment.
    const int64_t now = TimeHelper::ConvertDateTimeInt(Clock::Now());
    for (const char* kind : {"Turntable", "TreasureHunt"}) {
        NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at(kind);
        record.UniversalTime = now + kHalfHour;
        record.CurrentCD = record.TotalCD = kHalfHour;
    }
    MapRoot::Instance()->AddDefineBuff("ADSBuffProfit", 3, -1, kHalfHour, true, false);
    GameDataUtils.currentGiftBagID = GameDataUtils.DiscountPackItemInfoList.front().PackID;
    GameDataUtils.isBuyGift = 1;
    GameDataUtils.currentMainWorldGiftBagTime = kHalfHour;
}

TEST(Clock, ASlowMachineCountsDownInRealTimeAndIsPaidOnlyForTheTimeAway) {
    HeadlessGame game;
    // At 20 frames a second the frames are long, so a countdown that counted frames or dropped
    // remainders would drift from the clock within the minute.
    game.SetFrameRate(20);
    StartCountdowns();
    game.Wait(60);
    EXPECT_EQ(game.TextOf("TurntableTimeText"), "00:29:00");
    EXPECT_EQ(game.TextOf("TreasureHuntCDText_1"), "00:29:00");
    EXPECT_EQ(game.TextOf("BuffTimeText"), "00:29:00");
    // This one is a plain number of seconds that the game counts down itself: 1800 - 60 = 1740.
    EXPECT_EQ(GameDataUtils.currentMainWorldGiftBagTime, kHalfHour - 60);

    game.Wait(540);
    EXPECT_NEAR(Game().GetRunningTimeIndex(), TimeHelper::ConvertDateTimeInt(Clock::Now()), 1);
    game.Away(1);
    game.Wait(2);
    EXPECT_NE(game.Top(), "UI_OfflinePanel");
    // 60 + 540 seconds of play, 1 away and 2 after it make 603. The second away is counted once
    // and is too short for the offline dialog.
    EXPECT_EQ(GameDataUtils.GetNetWorkCDData(CDType::Turntable).CurrentCD, kHalfHour - 603);
}

TEST(Clock, ASlowMachineShowsEverySecondOfACountdown) {
    HeadlessGame game;
    game.SetFrameRate(20);
    StartCountdowns();
    Game().OpenUICommonPack_Mono(GameDataUtils.currentGiftBagID);
    // The first sample is taken after one second, so the series runs from 1799 down to 1792,
    // "00:29:59" to "00:29:52".
    game.Wait(1);
    std::vector<std::string> shown;
    std::vector<std::string> expected;
    for (int second = 0; second < 8; ++second) {
        shown.push_back(game.TextOf("txtCountdown"));
        expected.push_back(GameController::NumToHMS(kHalfHour - 1 - second));
        game.Wait(1);
    }
    EXPECT_EQ(shown, expected) << "no second is shown twice or left out";
}

TEST(Clock, AClockThatIsPutRightAfterTwoYearsAheadLocksNoDailyGame) {
    GameSetup setup;
    setup.options.virtualStart = DateTime(2028, 3, 2, 9);
    HeadlessGame game(setup);
    // The record is looked up anew at each call, so this also works after the restart; the
    // reference below is used only before it.
    const auto wheel = [] { return GameDataUtils.GetNetWorkCDData(CDType::Turntable); };
    NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at("Turntable");
    record.EachCDUseCount = record.EachCDUseLimit;
    record.DailyUseCount = record.DailyUseLimit;
    Game().CheckNetWork();
    game.Wait(2);
    // At 9:00 there are 15 hours until midnight, well above the 10 that are asked for.
    ASSERT_GT(wheel().CurrentCD, 10 * 3600) << "used up until midnight";

    // 731 days back from 2 March 2028 is 2 March 2026, as the span contains one leap day.
    game.Restart(-TimeSpan::FromDays(731).TotalSeconds());
    // A wait of more than a day would lock the wheel, and a count of 0 would mean that the step
    // back was taken for a new day. WaitFor watches for either during three seconds and must not
    // see it.
    const auto isWrong = [&wheel] { return wheel().CurrentCD > 24 * 3600 || wheel().DailyUseCount == 0; };
    EXPECT_FALSE(game.WaitFor(isWrong, 3)) << wheel().CurrentCD << " s, " << wheel().DailyUseCount << " spins";
    EXPECT_EQ(GameDataUtils.m_NextDayUniversalTime, TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 3)));
    // A few seconds after 9:00 the time left is just under 15 hours, so the hour reads 14.
    EXPECT_EQ(game.TextOf("TurntableTimeText").substr(0, 3), "14:") << "until midnight";
}

TEST(Clock, ARunningTimeThatAClockAheadLeftStartsNoDayBeforeTheNetworkIsAsked) {
    HeadlessGame game({.prepare = [] {
        const DateTime now = Clock::Now();
        // The saved running time lies 400 days ahead, while the next day is still tomorrow's
        // midnight. Trusting the first would clear the five spins.
        Preferences::SetString("GatherImdex0", std::to_string(TimeHelper::ConvertDateTimeInt(now.AddDays(400))));
        GameDataUtils.m_NextDayUniversalTime = TimeHelper::ConvertDateTimeInt(now.Date().AddDays(1));
        GameDataUtils.m_NetWorkCDData.at("Turntable").DailyUseCount = 5;
    }});
    // This is read straight after the start, without a wait.
    EXPECT_EQ(GameDataUtils.GetNetWorkCDData(CDType::Turntable).DailyUseCount, 5);
    EXPECT_EQ(GameDataUtils.m_NextDayUniversalTime, TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 3)));
}

TEST(Clock, MidnightStartsTheNewDayWhileTheGameStaysOpen) {
    GameSetup setup{.prepare = [] {
        GameDataUtils.m_NextDayUniversalTime = TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 3));
        NetWorkCDData& chest = GameDataUtils.m_NetWorkCDData.at("FreeChest");
        // Chest and time jump are both used up for the day, so each has something that midnight
        // must give back.
        chest.DailyUseCount = chest.DailyUseLimit;
        GameDataUtils.CurrentAdsBuyTimeJumpNum = 5;
    }};
    setup.options.virtualStart = DateTime(2026, 3, 2, 23, 58);
    HeadlessGame game(setup);
    game.Tap("btnPropeller");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("boosterCell0/btnBuy"), "Come back tomorrow");

    // Midnight is two minutes after the start, so 150 seconds carry the game safely past it with
    // the panel still open.
    game.Wait(150);
    EXPECT_EQ(game.TextOf("boosterCell0/btnBuy"), "Watch a video") << "the open panel sees the new day";
    EXPECT_EQ(GameDataUtils.m_NextDayUniversalTime, TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 4)));
    game.Tap("btnTreasure");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("titleFreeTimeNumTip"), "4/4");
    EXPECT_EQ(game.TextOf("btnOpenFreeChest"), "Watch to open");
    EXPECT_TRUE(game.CanTap("btnOpenFreeChest"));
}

}  // namespace
