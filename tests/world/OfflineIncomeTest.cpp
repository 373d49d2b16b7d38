/*
 * Checks the sums behind money earned while away and behind rewards given as seconds of income.
 * Each case builds its production lines from scratch, because the offline calculation also changes
 * them: it moves the running cycle on and clears the tap. Prices and cycle times are small enough
 * to check by hand.
 */
#include <gtest/gtest.h>

#include "state/GameDataUtils.h"
#include "support/TestServices.h"
#include "world/hub/MapRoot.h"

namespace {

struct OfflineIncome : testing::Test {
    TestServices services;
};

TEST_F(OfflineIncome, PaysWholeCyclesAndMovesTheRunningOneOn) {
    struct Case {
        const char* name;
        bool active, managed, tapped;
        float progress;
        int seconds, payouts;
        float progressAfter;
    };
    for (const Case& c : {
             // The cycle lasts 10 and stands at 4. The first 6 of the 25 seconds finish it without
             // pay, the other 19 hold one whole cycle, and the remaining 9 are dropped, as the
             // progress ends at 0.
             Case{"managed, the running cycle is not paid", true, true, false, 4, 25, 1, 0},
             Case{"managed, exactly to the cycle's end", true, true, false, 4, 6, 0, 10},
             Case{"managed, a day", true, true, false, 0, 86400, 8639, 0},
             Case{"tapped and completed", true, false, true, 7, 400, 1, 0},
             Case{"tapped, still running", true, false, true, 7, 2, 0, 9},
             Case{"not tapped", true, false, false, 0, 400, 0, 0},
             Case{"locked", false, true, false, 4, 400, 0, 4},
         }) {
        GameDataUtils.m_ProductionData = {{.Active = c.active,
                                           .Auto = c.managed,
                                           .IsClicking = c.tapped,
                                           .OutTime = 10,
                                           .CurrentOutTiem = c.progress,
                                           .Price = 7}};
        EXPECT_EQ(MapRoot::CaculateOfflineMoney(c.seconds), 7 * c.payouts) << c.name;
        EXPECT_EQ(GameDataUtils.m_ProductionData[0].CurrentOutTiem, c.progressAfter) << c.name;
        // A tap lasts for one cycle: the flag is cleared once that cycle has paid and kept while
        // it still runs.
        EXPECT_EQ(GameDataUtils.m_ProductionData[0].IsClicking, c.tapped && c.payouts == 0) << c.name;
    }
}

TEST_F(OfflineIncome, RewardsCountOpenLinesWithoutTheVideoBuff) {
    GameDataUtils.m_ProductionData = {{.ID = 0, .OutTime = 2, .Price = 10},
                                      {.ID = 1, .Active = true, .OutTime = 1, .Price = 7},
                                      {.ID = 2, .OutTime = 1, .Price = 1000}};
    EXPECT_EQ(MapRoot::CaculateBoosterReward(60), 720);
    EXPECT_EQ(MapRoot::CaculateUFOReward(60), 420);

    GameDataUtils.m_buffNodeList = {{{"ADSBuffProfit", {.Duration = 5}}}};
    // With the buff running, the same prices are worth a third: 720 / 3 = 240.
    EXPECT_EQ(MapRoot::CaculateBoosterReward(60), 240);
    GameDataUtils.worldType = WorldType::SewerWorld;
    EXPECT_EQ(MapRoot::CaculateUFOReward(60), 2000);
}

}  // namespace
