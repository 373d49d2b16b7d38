/*
 * Checks the offline player simulator, which computes income and fame without running the game.
 * The tests feed it plain durations and sums, then run a whole simulated month and confirm that
 * the live global state stays untouched. Game data has to be loaded first, which the fixture does.
 */
#include "engine/core/Strings.h"
#include "production/tools/PlayerLiveCaculate.h"
#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "support/TestServices.h"

namespace {

class SimulatorTest : public testing::Test {
protected:
    // Members are constructed before this body runs, so m_Services is in place when loading
    // starts.
    SimulatorTest() {
        DBManager::LoadLanguage();
        DBManager::StartLoading();
    }

    TestServices m_Services;
};

TEST_F(SimulatorTest, CountsCyclesAndFameByItsOwnRules) {
    PlayerLiveCaculate player;
    // Whole payouts of 1'000 count: ten seconds give 16.
    EXPECT_EQ(player.caculateOutline(10), 16'000);
    EXPECT_EQ(player.caculateOutline(1800), 2'999'000);
    EXPECT_EQ(player.MathfNextPrestige(), 597);
    player.EarnMoney(BigInteger::Pow(10, 18));
    EXPECT_EQ(player.MathfNextPrestige(), 150'332);

    player.currentPrestige = 5000;
    player.ExtraPrestige = 7000;
    // Extra fame is spent first: 7000 from it, then 3000 of the 5000.
    player.SubPrestige(10'000);
    EXPECT_EQ(player.currentPrestige, 2000);
    EXPECT_EQ(player.ExtraPrestige, 0);
    EXPECT_EQ(player.UsedPrestige, 10'000);
}

TEST_F(SimulatorTest, AMonthGivesARowPerStepAndLeavesTheGameAlone) {
    const std::vector<std::string> rows = Strings::Split(PlayerLiveCaculate().ControllerStart(), '\n');
    ASSERT_EQ(rows.size(), 1501);
    EXPECT_EQ(rows.front(), "1,1,1,1,1,1,1,1,1,4,");
    EXPECT_THAT(rows[1499], testing::MatchesRegex("([0-9]{3,},){10}"));
    EXPECT_EQ(GameDataUtils.m_ProductionData[0].Level, 0);
    EXPECT_EQ(GameDataUtils.m_LifetimeEarnings, 0);
}

TEST_F(SimulatorTest, AHugeBoostDoesNotOverflow) {
    const auto incomeWith = [](float power) {
        // Must precede the simulator's construction, so that the player starts with this power.
        GameDataUtils.VipUpgradeDataInfoList = {{.VipType = "ProfitBoost", .VipPower = power}};
        PlayerLiveCaculate player;
        player.MainLoop(1, 10);
        return player.caculateOutline(10);
    };
    EXPECT_EQ(incomeWith(7777), incomeWith(1) * 7777);
}

}  // namespace
