/*
 * Tests the rules of the controller that need no running game: money, fame, diamonds, building
 * unlocks, duration texts and the loading bar. The fixture only loads the tables, and the tests
 * write the shared GameDataUtils directly before they call a static function. Each test therefore
 * sets the values it depends on. The loading bar is stepped by hand as a coroutine, with its
 * progress set by the test.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/controller/GameController.h"
#include "game/loading/LoadingProgress.h"
#include "game/loading/LoadingScene.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "support/TestServices.h"

namespace {

class ControllerRules : public testing::Test {
protected:
    ControllerRules() {
        DBManager::LoadLanguage();
        DBManager::StartLoading();
    }

    // As a member it is built before the constructor's body, so the services stand when the
    // loading begins.
    TestServices m_Services;
};

TEST_F(ControllerRules, EarningCountsEverywhereAndSpendingOnlyInThePurse) {
    GameDataUtils.m_CurrentMoney = 5000;
    // The purse itself is passed as the amount. The counters must still rise by 5000 and not by a
    // purse that has already been doubled: 5000 + 5000 - 3000 = 7000.
    GameController::ADDMoney(GameDataUtils.m_CurrentMoney);
    GameController::SubMoney(3000);
    EXPECT_EQ(GameDataUtils.m_CurrentMoney, 7000);
    EXPECT_EQ(GameDataUtils.m_LifetimeEarnings, 5000);
    EXPECT_EQ(GameDataUtils.m_CurrentEraMoney, 5000);
    EXPECT_EQ(GameDataUtils.m_TotalMoney, 5000);
    EXPECT_EQ(GameDataUtils.m_AllWorldTotalMoney, 5000);
    // The exact amount is enough; one more is not.
    EXPECT_TRUE(GameController::EnoughMoney(7000));
    EXPECT_FALSE(GameController::EnoughMoney(7001));
}

TEST_F(ControllerRules, FameIsTakenFromHeldThenExtraThenBoth) {
    const struct {
        int held, extra, cost, heldAfter, extraAfter, booked;
    } cases[]{{8000, 10000, 5000, 3000, 10000, 5000},
              {3000, 10000, 5000, 3000, 5000, 5000},
              {3000, 1000, 3500, 500, 0, 2500}};
    for (const auto& test : cases) {
        GameDataUtils.m_CurrentPrestige = test.held;
        GameDataUtils.m_ExtraPrestige = test.extra;
        GameDataUtils.m_UseEndPrestige = 0;
        EXPECT_TRUE(GameController::EnoughPrestige(test.cost));
        GameController::SubPrestige(test.cost);
        EXPECT_EQ(GameDataUtils.m_CurrentPrestige, test.heldAfter);
        EXPECT_EQ(GameDataUtils.m_ExtraPrestige, test.extraAfter);
        EXPECT_EQ(GameDataUtils.m_UseEndPrestige, test.booked);
    }
}

TEST_F(ControllerRules, DiamondsStopAtTheLargestInteger) {
    // Adding 100 to this would overflow an int, so the sum has to be limited before it is stored.
    GameDataUtils.m_CurrentDiamondNum = INT_MAX - 1;
    GameController::AddDiamond(100);
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, INT_MAX);
}

TEST_F(ControllerRules, EarningsUnlockBuildingsButNeverReplaceABoughtOne) {
    // The two lists go by the same index. Building 1 costs diamonds, so earnings must pass over
    // it.
    GameDataUtils.TowerUnlockInfoData = {{0, "Money", 0}, {1, "Diamond", 0}, {2, "Money", 100}, {3, "Money", 200}};
    GameDataUtils.m_UnlockTowerDataList = {{true}, {false}, {false}, {false}};
    GameDataUtils.m_LifetimeEarnings = 100;
    EXPECT_EQ(GameController::CheckUnLockTowerIndex(), 2);
    EXPECT_TRUE(GameController::UnLockTower());
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 2);
    EXPECT_FALSE(GameDataUtils.m_UnlockTowerDataList[1].IsUnlock);
    // Nothing new has been earned, so a second call changes nothing and says so.
    EXPECT_FALSE(GameController::UnLockTower());

    // Now the bought building is in use. Building 3 is unlocked and raises the maximum, but the
    // current one stays.
    GameDataUtils.m_CurrentTowerIndex = 1;
    GameDataUtils.m_LifetimeEarnings = 200;
    EXPECT_TRUE(GameController::UnLockTower());
    EXPECT_EQ(GameDataUtils.m_CurrentTowerMax, 3);
    EXPECT_EQ(GameDataUtils.m_CurrentTowerIndex, 1);
}

TEST_F(ControllerRules, WithoutNamesToChooseFromThePlayerGetsOneAtALaterStart) {
    GameDataUtils.randomNameList.clear();
    LoadingScene::ChooseDefaultName();
    // The flag stays at 1 because no name was set, so the choice is made again at a later start.
    EXPECT_EQ(GameDataUtils.isFirstReachDict.at("isFirstSetDefaultName"), 1);
}

TEST(ControllerTexts, Durations) {
    // 26 * 3600 + 309 seconds. Hours run on past 24 here and have no upper limit of two digits.
    EXPECT_EQ(GameController::NumToHMS(93909), "26:05:09");
    EXPECT_EQ(GameController::NumToHMS(360000), "100:00:00");
    // Rounding comes before the split into fields, so the seconds cannot show 60.
    EXPECT_EQ(GameController::NumToHMS(59.9996f), "00:01:00");
    EXPECT_EQ(GameController::NumToHMS(-5), "00:00:00");
    EXPECT_EQ(GameController::NumToHM(18420), "05H07M");
    // Two days and three hours: 172800 + 10800. Only the two largest units are shown, and zero
    // gives an empty text.
    EXPECT_EQ(GameController::NumToDHMS(183600), "2D 3H");
    EXPECT_EQ(GameController::NumToDHMS(420), "7M 0S");
    EXPECT_EQ(GameController::NumToDHMS(0), "");
    // The whole day is dropped and the remaining 309 seconds have no hour, so only minutes and
    // seconds are left.
    EXPECT_EQ(GameController::NumToHMS_NotZore(86400 + 309), "05:09");
}

TEST(LoadingProgress, ShowsEveryPercentageOnceAndWaitsForTheScene) {
    const auto loading = std::make_shared<SceneLoading>(SceneLoading{.progress = 0.255f});
    std::vector<int> shown;
    Coroutine climb =
        LoadingProgress::Climb(loading, Callback<int>::Unowned([&](int value) { shown.push_back(value); }));
    // The bar stops at 25 for a progress of 0.255, but the coroutine must go on waiting, however
    // many frames pass.
    for (int frame = 0; frame < 200; ++frame) ASSERT_TRUE(climb.Step());
    EXPECT_EQ(shown.size(), 25u);
    EXPECT_FALSE(loading->allowSceneActivation);

    // A progress of 0.9 counts as loaded, and the bar then runs through to 100.
    loading->progress = 0.9f;
    while (climb.Step()) continue;
    std::vector<int> all(100);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(shown, all);
    // The 100 percent are shared among 16 steps of 6.25, rounded up: 6 / 6.25 gives step 1, 7 /
    // 6.25 gives step 2, and 94 / 6.25 = 15.04 gives step 16.
    for (const auto& [percentage, step] : {std::pair{6, 1}, {7, 2}, {50, 8}, {93, 15}, {94, 16}, {100, 16}}) {
        EXPECT_EQ(LoadingProgress::Step(percentage), step);
    }
}

}  // namespace
