/*
 * Checks the daily limits with hand-picked times and the network time check through its panel. The
 * fixture fixes the clock and gives one feature a small limit, then passes each moment to
 * DailyLimits as an argument, so hours or years go by without waiting. State carries over between
 * calls within a test, which makes the order of those calls matter. The later tests run a headless
 * game and collect callbacks in a string, which shows their order and number at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "mainscreen/offline/DailyLimits.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/TestServices.h"

namespace {

/// The wheel may be used twice a day, ten minutes apart, in a zone nine hours ahead of UTC.
class DailyLimitsTest : public testing::Test, public Object {
protected:
    DailyLimitsTest() {
        Clock::UseVirtual(DateTime(2026, 3, 2), TimeSpan::FromHours(9));
        GameDataUtils.m_NetWorkCDData["Turntable"] = {.EachCDUseLimit = 1, .DailyUseLimit = 2, .CDDBScends = 600};
    }
    // Returns a reference into the shared table, so tests can both read the limits and write to
    // them.
    static NetWorkCDData& Wheel() { return GameDataUtils.m_NetWorkCDData["Turntable"]; }
    // A use is recognised by the count going up, since the callback itself does the counting. When
    // the limits refuse, the callback is not run and the count stays the same.
    bool Spin(DateTime time) {
        const int before = Wheel().DailyUseCount;
        DailyLimits::Update(time, CDType::Turntable, [] { GameDataUtils.AddNetWorkCDCount(CDType::Turntable); });
        return Wheel().DailyUseCount > before;
    }

    TestServices services;
};

TEST_F(DailyLimitsTest, AUseThatTheCallbackCountsStartsItsCooldown) {
    const DateTime noon(2026, 3, 2, 12);
    EXPECT_FALSE(Spin(noon)) << "the first check of a day only starts the day";
    EXPECT_TRUE(Spin(noon));
    EXPECT_EQ(Wheel().CurrentCD, 600);
    // The end of the cooldown is kept as an absolute time in seconds, next to the seconds that
    // remain.
    EXPECT_EQ(Wheel().UniversalTime, TimeHelper::ConvertDateTimeInt(noon) + 600);

    EXPECT_FALSE(Spin(noon.AddSeconds(599)));
    // The first check at 600 seconds only brings the countdown down to 0, and the next one at the
    // same moment may use the wheel.
    EXPECT_FALSE(Spin(noon.AddSeconds(600))) << "the countdown had not reached 0";
    EXPECT_TRUE(Spin(noon.AddSeconds(600)));
    // The second use is the last of the day, so the wait runs to midnight: 43,200 seconds from
    // noon less the 600 already gone, which is 42,600.
    EXPECT_EQ(Wheel().CurrentCD, 12 * 3600 - 600) << "used up until midnight";
}

TEST_F(DailyLimitsTest, TheDayRollsOverOnceAtLocalMidnight) {
    // Starts the day beforehand, as the first check would otherwise do so and spoil the results
    // below.
    DailyLimits::Update(DateTime(2026, 3, 2, 1));
    const auto isResetAt = [](DateTime time) {
        // Both counters are raised again before each check, so a reset seen here belongs to this
        // call and not to an earlier one.
        GameDataUtils.x3buffWatchAdsNum = Wheel().DailyUseCount = 2;
        DailyLimits::Update(time);
        return GameDataUtils.x3buffWatchAdsNum == 0 && Wheel().DailyUseCount == 0;
    };
    EXPECT_FALSE(isResetAt(DateTime(2026, 3, 2, 23, 59, 59)));
    EXPECT_TRUE(isResetAt(DateTime(2026, 3, 3)));
    EXPECT_FALSE(isResetAt(DateTime(2026, 3, 3)));
    EXPECT_FALSE(isResetAt(DateTime(2026, 3, 2, 23, 59, 59))) << "a time source that lags";
    // The lagging time before this must not have moved the day's end back, or 3 March would start
    // a second time here.
    EXPECT_FALSE(isResetAt(DateTime(2026, 3, 3, 23)));
    // Several skipped days lead to a single reset, and it need not fall on midnight.
    EXPECT_TRUE(isResetAt(DateTime(2026, 3, 9, 8)));
}

TEST_F(DailyLimitsTest, AClockThatWasSetAheadLeavesNothingFurtherOffThanItsOwnPeriod) {
    const DateTime noon(2026, 3, 2, 12);
    for (const TimeSpan ahead : {TimeSpan::FromDays(730), TimeSpan::FromDays(3), TimeSpan::FromMinutes(90)}) {
        SCOPED_TRACE(ahead.TotalMinutes());
        // Clears what the previous round stored, so that each offset begins as if no day had been
        // started.
        GameDataUtils.m_UserSaveDateTime = GameDataUtils.m_NextDayUniversalTime = 0;
        Wheel().UniversalTime = Wheel().DailyUseCount = 0;
        // The result is ignored because this first check only starts the day; the one after it
        // uses the wheel.
        Spin(noon + ahead);
        ASSERT_TRUE(Spin(noon + ahead));

        DailyLimits::Update(noon);
        // With the clock 90 minutes ahead the stored end lies 5,400 + 600 = 6,000 seconds after
        // the real noon. It is cut back to the cooldown's own length of 600.
        EXPECT_EQ(Wheel().CurrentCD, 600);
        EXPECT_EQ(Wheel().DailyUseCount, 1) << "the clock's being put right starts no new day";
        EXPECT_EQ(GameDataUtils.m_NextDayUniversalTime, TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 3)));
        EXPECT_EQ(Wheel().UniversalTime, TimeHelper::ConvertDateTimeInt(noon) + 600);
        DailyLimits::Update(DateTime(2026, 3, 3));
        EXPECT_EQ(Wheel().DailyUseCount, 0);
    }
}

TEST_F(DailyLimitsTest, TheRunningTimeStartsTheDayAtMidnightAsACheckWould) {
    DailyLimits::Update(DateTime(2026, 3, 2, 23));
    GameDataUtils.x3buffWatchAdsNum = Wheel().DailyUseCount = 2;
    // This call takes seconds instead of a DateTime, and one second before midnight it must change
    // nothing.
    DailyLimits::StartDayIfDue(TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 2, 23, 59, 59)));
    EXPECT_EQ(Wheel().DailyUseCount, 2);
    DailyLimits::StartDayIfDue(TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 3)));
    EXPECT_EQ(Wheel().DailyUseCount + GameDataUtils.x3buffWatchAdsNum, 0);
    EXPECT_EQ(GameDataUtils.m_NextDayUniversalTime, TimeHelper::ConvertDateTimeInt(DateTime(2026, 3, 4)));
}

TEST(TimeGate, WithoutTheTimeItWaitsForARetryAndThenCallsBackOnce) {
    HeadlessGame game({.save = "started"});
    game.Wait(1);
    Device::SetNetworkReachable(false);

    std::string calls;
    Game().OpenCheckNetWorkPanel(CDType::FreeChest, Callback<>::Unowned([&] { calls += "ready"; }),
                                 Callback<int64_t>::Unowned([&](int64_t) { calls += "time "; }));
    game.Until("RetryButton");
    Device::SetNetworkReachable(true);
    game.Wait(3);
    // The network's return alone triggers neither callback; the player has to tap retry.
    EXPECT_EQ(calls, "");
    game.Tap("RetryButton");
    game.Wait(3);
    EXPECT_EQ(calls, "time ready");
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

TEST(TimeGate, OneAnswerServesAFeatureAndAnOfflineCheckWhicheverAskedFirst) {
    HeadlessGame game;
    for (const bool featureFirst : {true, false}) {
        std::string calls;
        const auto ask = [&calls](bool feature) {
            const auto onReady = Callback<>::Unowned([&calls] { calls += "ready"; });
            const auto onTime = Callback<int64_t>::Unowned([&calls](int64_t) { calls += "time "; });
            // The offline check passes no ready callback, so each request adds its own word and
            // the string shows which of them was answered.
            feature ? Game().OpenCheckNetWorkPanel(CDType::FreeChest, onReady)
                    : Game().OpenCheckNetWorkPanel(CDType::EndEnum, {}, onTime);
        };
        ask(featureFirst);
        // Both requests are made before the game runs on, so the second arrives while the first is
        // still waiting. The time callback comes first in either order.
        ask(!featureFirst);
        game.Wait(2);
        EXPECT_EQ(calls, "time ready");
    }
}

TEST(TimeGate, ItClosesEvenWhenTheTimeArrivesDuringAnotherPanelsClose) {
    HeadlessGame game({.save = "started"});
    Game().OpenSettingPanel();
    Game().OpenCheckNetWorkPanel(CDType::EndEnum);
    // This pause sets when the settings panel starts to close in relation to the time request. The
    // overlap being tested depends on it, so look at it again if either duration changes.
    game.Wait(0.45f);
    Game().ClosePanel("UI_SettingPanel");
    game.Wait(1);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

}  // namespace
