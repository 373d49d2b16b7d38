/*
 * Checks the hub that watches over the game's progress: features that open at thresholds,
 * reminders for affordable upgrades, the gift pack's clock, the leaderboard and the countdown to
 * screen ads. The tests write straight into GameDataUtils, then let game time pass or call the
 * hub, and read the outcome from the same state. The order of these steps matters, since the hub
 * works on whatever the state holds at that moment.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "framework/loop/BasicController.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"
#include "world/hub/MapRoot.h"

namespace {

TEST(Features, EachOpensAtItsThresholdAndNotBefore) {
    // With the guides done, none begins as the features open.
    HeadlessGame game({.save = "started", .prepare = Stages::FinishAllGuides});
    using Flags = NewPlayerGuideData;
    struct Stage {
        const char* name;
        bool Flags::*flag;
        // Brings the state to the threshold less shortBy. For the menu, 1 gives level 24 and 0
        // gives level 25.
        void (*reach)(int shortBy);
    };
    const Stage stages[] = {
        {"menu", &Flags::FirstLineLevelPass, [](int s) { GameDataUtils.m_ProductionData[0].Level = 25 - s; }},
        {"boosters", &Flags::UnlockLine4, [](int s) { Stages::OpenLines(4 - s, 1, false); }},
        {"shop", &Flags::UnlockLine5, [](int s) { Stages::OpenLines(5 - s, 1, false); }},
        {"mail", &Flags::UnlockLine6, [](int s) { Stages::OpenLines(6 - s, 1, false); }},
        {"rebirth", &Flags::UnlockLine7, [](int s) { Stages::OpenLines(7 - s, 1, false); }},
        {"counselors", &Flags::UnlockCounselor,
         [](int s) {
             // Counselors depend on the money as well as on the levels, so the money is put in
             // place first and only the levels fall short, at 49 instead of 50.
             GameDataUtils.m_TotalMoney = Game().OnehundredT;
             Stages::OpenLines(kLineCount, 50 - s, false);
         }},
        {"chests", &Flags::UnlockChest, [](int s) { GameDataUtils.m_TotalMoney = Game().OneQ - s; }},
    };
    for (const Stage& stage : stages) {
        // Short comes first, so each flag is seen closed just below its threshold and then open on
        // it.
        for (const int shortBy : {1, 0}) {
            stage.reach(shortBy);
            game.Wait(1.05f);
            EXPECT_EQ(GameDataUtils.m_NewPlayerGuideData.*stage.flag, shortBy == 0) << stage.name;
        }
    }
    EXPECT_TRUE(MapRoot::Instance()->ufoIsApper) << "the sixth line brings the flying bonus at once";
    EXPECT_EQ(Preferences::GetInt("UnderGroupUnlock"), 1);
    EXPECT_FALSE(GameDataUtils.isOpenTheTimeMachine);
}

TEST(Reminders, ManagersAreListedWhileTheMoneyLastsAndRemindedOnce) {
    HeadlessGame game({.save = "started"});
    MapRoot& hub = *MapRoot::Instance();
    GameDataUtils.VipUpgradeDataInfoList = {{.Price = 30}, {.Price = 50}, {.Price = 40}, {.Price = 150}, {.Price = 10}};
    GameDataUtils.m_CurrentMoney = 100;
    hub.InitRedPointList();

    EXPECT_EQ(hub.checkQuickBuyVip().cost, 80);
    // 30 and 50 make 80 of the 100, and 40 no longer fits. The scan ends there: the 10 at the end
    // would fit but is not listed.
    EXPECT_EQ(GameDataUtils.VipCanQuickBuyList, (std::vector{0, 1}));
    EXPECT_TRUE(hub.CheckVipMenuRedPointState());

    hub.SetAlreadyReminderRedpointVipList();
    hub.checkQuickBuyVip();
    EXPECT_FALSE(hub.CheckVipMenuRedPointState());
    // Now 30, 50 and 40 fit, 120 in all. The third manager was not covered by the earlier
    // reminder, so the red point comes back.
    GameDataUtils.m_CurrentMoney = 150;
    hub.checkQuickBuyVip();
    EXPECT_TRUE(hub.CheckVipMenuRedPointState());
}

TEST(Reminders, EachFameUpgradeIsHeldAgainstAHundredthOfTheFame) {
    HeadlessGame game({.save = "started"});
    GameDataUtils.FameUpgradeDataInfoList = {{.Price = 60}, {.Price = 70}, {.Price = 101}, {.Price = 5}};
    GameDataUtils.m_CurrentPrestige = 10'000;
    // A hundredth of 10,000 is 100. 60 and 70 each stay below it and are added up, although 130 is
    // more than 100. The 101 ends the scan, so the 5 is left out.
    EXPECT_EQ(MapRoot::Instance()->CheckQuickBuyFame().cost, 130);
}

TEST(GiftPackOffer, ItsTimeRunsWhileThePlayerIsAway) {
    HeadlessGame game;
    GameDataUtils.currentGiftBagID = 10001;
    GameDataUtils.isBuyGift = 1;
    GameDataUtils.currentMainWorldGiftBagTime = 3600;
    game.Away(1000);
    game.Wait(2);
    // 3600 less 1000 away and 2 of waiting is 2598.
    EXPECT_NEAR(GameDataUtils.currentMainWorldGiftBagTime, 2598, 3);
}

class GiftPackTrip : public testing::TestWithParam<int> {};

// The main world counts its offer down while it runs, and ages it by the rest when the player comes back to it.
TEST_P(GiftPackTrip, TheMainWorldsOfferRunsOnceThroughATripToAnotherWorld) {
    HeadlessGame game;
    GameDataUtils.currentGiftBagID = 10001;
    GameDataUtils.isBuyGift = 1;
    GameDataUtils.currentMainWorldGiftBagTime = 3600;
    const int64_t start = BasicController::NowTimeIndex();
    game.Wait(600);
    game.GoToWorld(GetParam());
    game.Wait(300);
    game.Away(200);
    game.GoToWorld(0);
    // Measured on the game's clock, so the time that the trips themselves take is counted too, on
    // top of the 1100 seconds of waits and absence.
    const auto spent = static_cast<float>(BasicController::NowTimeIndex() - start);
    EXPECT_NEAR(GameDataUtils.currentMainWorldGiftBagTime, 3600 - spent, 3);
}

// The underground and an event world.
INSTANTIATE_TEST_SUITE_P(Worlds, GiftPackTrip, testing::Values(1, 2));

TEST(Leaderboards, AnEventWorldSendsItsMoneyButNotItsLevels) {
    HeadlessGame game;
    game.GoToWorld(2);
    Sdk().SignInGooglePlay();
    MapRoot::Instance()->LoopUpdateToRich();
    const std::string log = *DataFolder::Read("host.log");
    const size_t score = log.find("score [");
    // The first and the last match being the same means that there is just one score line. A log
    // without a score would pass this too, which is why npos is ruled out below.
    EXPECT_EQ(score, log.rfind("score ["));
    EXPECT_EQ(score, log.find(fmt::format("score [2,{}]", GameDataUtils.GetRichFraction(GameDataUtils.m_TotalMoney))));
    EXPECT_NE(score, std::string::npos);
}

TEST(ScreenAdsCountdown, StartsAtThePlayersAgeAndStopsForAPurchaser) {
    HeadlessGame game;
    MapRoot& hub = *MapRoot::Instance();
    game.Wait(1);  // every network time that the start still asks for would restart the count
    const DateTime birthDay(2026, 1, 1);
    GameDataUtils.BirthDayNetDate = birthDay.ToString();
    const DateTime oldEnough = birthDay.AddSeconds(GameDataUtils.ScreenAdsArgument.RamdonScreenUnlockTime);

    // One second too young: the countdown must not be set up, and its CD stays 0.
    hub.InitScreenAdsNetInfo(oldEnough.AddSeconds(-1));
    EXPECT_EQ(hub.CurrentInfo.CD, 0);
    hub.InitScreenAdsNetInfo(oldEnough);
    game.Wait(2.1f);
    // The count has gone down three times after 2.1 seconds, not twice.
    const int expected = GameDataUtils.ScreenAdsInfoList[1].CD - 3;
    EXPECT_EQ(hub.currentScreenAdsCountTime, expected);

    GameDataUtils.IsPurchaser = true;
    game.Wait(2);
    EXPECT_EQ(hub.currentScreenAdsCountTime, expected);
}

}  // namespace
