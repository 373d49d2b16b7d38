/*
 * Compares the prices of production lines with values worked out independently: exact big-integer
 * powers, and sums of single levels for purchases of many. LineAt brings a line from the loaded
 * tables to a level and refreshes its costs and prices, and Quote then says how many levels a
 * purchase buys and for how much. Large amounts are compared by ratio, since the results are close
 * but not exact.
 */
#include "production/rules/LinePricing.h"

#include <cmath>

#include "state/DBManager.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "support/TestServices.h"

namespace {

using namespace LinePricing;

class LinePricingTest : public testing::Test {
protected:
    LinePricingTest() {
        DBManager::LoadLanguage();
        DBManager::StartLoading();
    }

    // Works on a copy, so the shared table stays as loaded. Level 0 means a line that is not yet
    // active.
    static ProductionData LineAt(int index, int level) {
        ProductionData line = GameDataUtils.m_ProductionData[index];
        line.Active = level > 0;
        line.Level = level;
        RefreshCosts(line);
        RefreshPrices(line);
        return line;
    }

    /// What `count` presses of one level each would cost.
    static BigInteger SingleLevels(int index, int from, int count) {
        // Cost at a level is what the step to the next one takes, so the sum runs from `from` to
        // from + count - 1.
        BigInteger total;
        for (int level = from; level < from + count; ++level) total += LineAt(index, level).Cost;
        return total;
    }

    static double Ratio(const BigInteger& a, const BigInteger& b) {
        // Scaling before the integer division keeps the fraction that would otherwise be cut off.
        return (a * kFactorOne / b).ToDouble() / kFactorOne;
    }

    // As a member it is constructed before the constructor's body, and so before the tables are
    // loaded.
    TestServices m_Services;
};

TEST_F(LinePricingTest, CostsFollowTheGrowthUpToTheEndOfTheTable) {
    EXPECT_EQ(LineAt(0, 0).Cost, 3738);
    EXPECT_EQ(LineAt(0, 1).Cost, 3999);
    // RealCost is the price of the step that led here, equal to Cost one level earlier.
    EXPECT_EQ(LineAt(0, 2).RealCost, 3999);
    for (const int level : {10, 999, 12'345, 20'000, 49'999}) {
        // 65,000 times 1.15 to the power of the level, in whole numbers, because at the higher
        // levels the result is far beyond the range of a double.
        const BigInteger exact = BigInteger::Pow(115, level) * 65'000 / BigInteger::Pow(100, level);
        EXPECT_NEAR(Ratio(LineAt(1, level).Cost, exact), 1, 1e-5) << level;
    }
    EXPECT_EQ(LineAt(1, 60'000).Cost, LineAt(1, 49'999).Cost);
}

TEST_F(LinePricingTest, FactorsTruncateInOrderAndSkipWhatIsUnset) {
    GameDataUtils.m_AllMulDic.at("PrestigeProfit")[1] = 1'500'000;
    GameDataUtils.m_AllMulDic.at("ShopProfit")[1] = 0;
    GameDataUtils.m_AllMulDic.at("VIPProfit")[1] = 1'333'333;
    GameDataUtils.m_AllMulDic.at("EquipDiscount")[1] = 800'000;
    // 1,500,000 * 1,333,333 / 1,000,000 is 1,999,999.5 and loses its half. The factor of 0 counts
    // as unset; multiplied in, it would wipe out the price.
    EXPECT_EQ(CaculateEndMult(1), 1'999'999);
    EXPECT_EQ(LineAt(1, 10).Price, 1'199'999);
    // The discount of 800,000 is a factor of 0.8 on the starting cost of 65,000.
    EXPECT_EQ(LineAt(1, 0).Cost, 52'000);
}

TEST_F(LinePricingTest, BlocksCostWhatTheirLevelsWould) {
    for (const int level : {0, 1, 37, 30'000}) {
        for (const auto& [mode, count] : {std::pair{kTen, 10}, {kHundred, 100}}) {
            const Purchase purchase = Quote(LineAt(4, level), mode, 0);
            EXPECT_EQ(purchase.levels, count);
            EXPECT_NEAR(Ratio(purchase.cost, SingleLevels(4, level, count)), 1, 1e-5) << level << " " << count;
        }
    }
}

TEST_F(LinePricingTest, NextBuysUpToTheMilestoneOrAHundredAfterTheLast) {
    ProductionData line = LineAt(4, 50);
    line.ExtraLevel = 7;
    line.MilestoneTargetLevel = 180;
    const Purchase purchase = Quote(line, kNextMilestone, 0);
    // Extra levels count towards the milestone: 180 - 50 - 7 = 123.
    EXPECT_EQ(purchase.levels, 123);
    EXPECT_NEAR(Ratio(purchase.cost, SingleLevels(4, 50, 123)), 1, 1e-5);

    // 50 + 7 already reaches 57, so nothing is left up to the milestone and a block of a hundred
    // takes its place.
    line.MilestoneTargetLevel = 57;
    EXPECT_EQ(Quote(line, kNextMilestone, 0).levels, 100);
    EXPECT_EQ(Quote(line, kNextMilestone, 0).cost, Quote(line, kHundred, 0).cost);
}

TEST_F(LinePricingTest, MaxBuysWhatTheMoneyCoversAndNoMore) {
    for (const int count : {1, 2, 11, 137, 6234}) {
        // Halfway through the level after the last.
        const BigInteger money = SingleLevels(2, 20, count) + LineAt(2, 20 + count).Cost / 2;
        const Purchase purchase = Quote(LineAt(2, 20), kMax, money);
        EXPECT_EQ(purchase.levels, count);
        EXPECT_LE(purchase.cost, money);
        EXPECT_EQ(Quote(LineAt(2, 20), kMax, purchase.cost).levels, count) << "with the exact amount";
    }
    // Without money the quote still names one level, so there is a price to show.
    EXPECT_EQ(Quote(LineAt(2, 20), kMax, 0).levels, 1);
}

TEST_F(LinePricingTest, MaxEndsOnFreeLevelsAndOnLevelsThatNoLongerGrow) {
    ProductionData free = LineAt(0, 5);
    // With a cost of 0 any number of levels would be affordable, so the quote has to stop at one.
    free.StartCost = free.RealCost = 0;
    EXPECT_EQ(Quote(free, kMax, 1000).levels, 1);
    // Past the end of the table the cost stays flat, and this money would pay for vastly more
    // levels than the 100,000 allowed here.
    EXPECT_LE(Quote(LineAt(0, 49'999), kMax, BigInteger::Pow(10, 4000)).levels, 100'000);
}

}  // namespace
