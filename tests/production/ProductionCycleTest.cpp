/*
 * Steps a ProductionCycle through fixed frames of 0.02 s and counts its payouts, with a manager
 * and with single taps.
 */
#include "production/rules/ProductionCycle.h"

#include "state/records/ProductionRecords.h"

namespace {

constexpr float kStep = 0.02f;

int Payouts(ProductionCycle& cycle, const ProductionData& line, int steps) {
    int payouts = 0;
    while (steps-- > 0) payouts += cycle.Advance(line, kStep);
    return payouts;
}

TEST(ProductionCycleTest, AManagerCarriesTheRemainderButNeverPaysTwiceInAStep) {
    ProductionCycle cycle;
    // 301 steps last 6.02 s, which holds 200 whole cycles of 0.03 s, so remainders must carry
    // over.
    EXPECT_EQ(Payouts(cycle, {.Active = true, .Auto = true, .OutTime = 0.03f}, 301), 200);

    cycle.CurrentOutTime = 7;
    EXPECT_TRUE(cycle.Advance({.Active = true, .Auto = true, .OutTime = 3}, kStep));
    EXPECT_EQ(cycle.CurrentOutTime, 0);
}

TEST(ProductionCycleTest, ATapPaysOnceAndAShortCycleStillTakesAnEighthOfASecond) {
    const ProductionData line{.Active = true, .OutTime = 0.05f};
    ProductionCycle cycle;
    EXPECT_EQ(Payouts(cycle, line, 50), 0);

    cycle.InClick = true;
    // Seven steps make 0.14 s, past the minimum of 0.125 s: progress reads 1, but the payout comes
    // with the eighth step.
    EXPECT_EQ(Payouts(cycle, line, 7), 0);
    EXPECT_EQ(cycle.Progress(line), 1);
    EXPECT_EQ(Payouts(cycle, line, 1), 1);
    EXPECT_EQ(Payouts(cycle, line, 50), 0);
    EXPECT_EQ(cycle.Progress(line), 0);
}

}  // namespace
