#include <gtest/gtest.h>

#include "framework/loop/TimeHelper.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int64_t kHalfHour = 1800;

/// Starts the wheel's and the hunt's cooldowns and the video buff, each with half an hour to go.
void StartCountdowns() {
    const int64_t now = TimeHelper::ConvertDateTimeInt(Clock::Now());
    for (const char* kind : {"Turntable", "TreasureHunt"}) {
        NetWorkCDData& record = GameDataUtils.m_NetWorkCDData.at(kind);
        record.UniversalTime = now + kHalfHour;
        record.CurrentCD = record.TotalCD = kHalfHour;
    }
    MapRoot::Instance()->AddDefineBuff("ADSBuffProfit", 3, -1, kHalfHour, true, false);
}

TEST(Clock, ASlowMachineCountsDownInRealTimeAndIsPaidOnlyForTheTimeAway) {
    HeadlessGame game;
    game.SetFrameRate(20);
    StartCountdowns();
    game.Wait(60);
    EXPECT_EQ(game.TextOf("TurntableTimeText"), "00:29:00");
    EXPECT_EQ(game.TextOf("TreasureHuntCDText_1"), "00:29:00");
    EXPECT_EQ(game.TextOf("BuffTimeText"), "00:29:00");

    game.Wait(540);
    EXPECT_NEAR(Game().GetRunningTimeIndex(), TimeHelper::ConvertDateTimeInt(Clock::Now()), 1);
    game.Away(1);
    game.Wait(2);
    EXPECT_NE(game.Top(), "UI_OfflinePanel");
    EXPECT_EQ(GameDataUtils.GetNetWorkCDData(CDType::Turntable).CurrentCD, kHalfHour - 603);
}

}  // namespace
