/*
 * Exercises the rules that change GameDataUtils during play: rebirth, the end of an era or event,
 * use counters and timed promotions. Each test sets the global state, calls the rule and reads the
 * result, and some go through ChangeWorld or a save and Restart because part of the state is
 * worked out again on loading. The second base class, Object, lets a test pass itself as the owner
 * of the callbacks it registers.
 */
#include "framework/events/CEventMonitor.h"
#include "state/StateFixture.h"

class StateRules : public StateFixture, public Object {};

TEST_F(StateRules, ARebirthReturnsLinesAndMilestonesToTheirStart) {
    GameState& state = GameDataUtils;
    // A copy, not a reference, since the loop below changes the line itself.
    const ProductionData fresh = state.m_ProductionData[6];
    for (ProductionData& line : state.m_ProductionData) {
        line.Level = 40'000 + line.ID;
        line.Active = line.Auto = line.IsSpeedMax = line.IsClicking = true;
        line.OutTime = 0.02f;
        line.MilestoneTargetLevel = 999;
    }
    // Switching to the same world saves and loads it, which works out the milestones from the new
    // levels.
    ChangeWorld(0);
    EXPECT_EQ(state.GetAllProductionMinLevel(), 40'000);
    // Ten lines at 40,000 to 40,009: 400,000 plus 0 + 1 + ... + 9 = 45.
    EXPECT_EQ(state.GetProductionTotalLevel(), 400'045);
    // Ten lines and the group for all lines together. All must be complete here, or finding them
    // open after the reset would prove nothing.
    ASSERT_EQ(state.m_MilestoneAllComplete, std::vector<bool>(11, true));

    std::vector<int> redrawn;
    Events::AddKeyEventListener("UpdateCurrentMilestonLightPoint",
                                {this, [&](const CEventObj& event) { redrawn.push_back(event.ProductionID); }});
    state.ReSetProductionData();
    state.ReSetMilestoneData();
    const ProductionData& line = state.m_ProductionData[6];
    EXPECT_EQ(std::tie(line.Level, line.OutTime, line.MilestoneTargetLevel, line.Cost),
              std::tie(fresh.Level, fresh.OutTime, fresh.MilestoneTargetLevel, fresh.Cost));
    // Of the four flags set above, IsClicking is the one that a rebirth leaves on.
    EXPECT_TRUE(line.IsClicking && !line.Active && !line.Auto && !line.IsSpeedMax);
    // One event for each line, in order, and none for the group of all lines.
    EXPECT_EQ(redrawn, (std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(state.m_MilestoneAllComplete, std::vector<bool>(11, false));
    // Milestones are shown four to a page: 48 fill twelve pages, and 61 leave a single one on the
    // last.
    EXPECT_EQ(state.m_MilestoneData[6].size(), 12u);                 // 48 milestones
    EXPECT_EQ(state.m_MilestoneData[0].back().ViewData.size(), 1u);  // 61
    EXPECT_FALSE(state.m_MilestoneData[0][0].ViewData[0].Complete);
}

TEST_F(StateRules, TheEndOfAnEraKeepsTheEarningsAndThatOfAnEventDoesNot) {
    GameState& state = GameDataUtils;
    state.m_CurrentMoney = state.m_CurrentEraMoney = state.m_LifetimeEarnings = 5000;
    state.ReSetEraUserData(true);
    EXPECT_EQ(state.m_CurrentMoney + state.m_CurrentEraMoney, 0);
    EXPECT_EQ(state.m_LifetimeEarnings, 5000);
    state.ReSetDataForActivity(true);
    EXPECT_EQ(state.m_LifetimeEarnings, 0);
    // Two resets have run, yet the count stands at 1.
    EXPECT_EQ(state.m_ReSetCount, 1);
}

TEST_F(StateRules, AUseCountsInTheWindowAndInTheDayOfItsOwnKind) {
    GameDataUtils.AddNetWorkCDCount(CDType::Turntable);
    // Index 3 is a kind other than the two checked below, so its use must show in neither of them.
    GameDataUtils.AddNetWorkCDCount(GameState::GetIndexToCDType(3));
    // EndEnum marks the end of the kinds. Writing to it must not add an entry.
    GameDataUtils.SetNetWorkCDData(CDType::EndEnum, {});
    const NetWorkCDData wheel = GameDataUtils.GetNetWorkCDData(CDType::Turntable);
    EXPECT_EQ(std::pair(wheel.EachCDUseCount, wheel.DailyUseCount), std::pair(1, 1));
    EXPECT_EQ(GameDataUtils.GetNetWorkCDData(CDType::FreeChest).DailyUseCount, 0);
    EXPECT_FALSE(GameDataUtils.CheckNetWorkCDDataHasKey(CDType::EndEnum));
}

TEST_F(StateRules, APromotionKeepsToItsGridAndStaysShutWhileSwitchedOff) {
    const GameEventData first = GameDataUtils.GetGameEventData(GameEventType::X4BUFF1001);
    const int64_t start = first.EventStartDataTime;
    // Each pair holds a time and the number of whole cycles the start should have moved by then.
    // Nothing moves before or at the start; the very second at which the duration is over already
    // belongs to the next cycle; and after a long absence five cycles are made up in one step.
    const std::pair<int64_t, int> cyclesAt[] = {
        {start - 1, 0}, {start, 0}, {start + first.EventDuration, 1}, {start + 5 * first.EventCD + 1, 5}};
    for (const auto& [now, cycles] : cyclesAt) {
        size_t closed = 0;
        // The first callback is for promotions that open, which must not happen here. The second
        // has to be called once for each promotion.
        GameDataUtils.CheckGameEventActive(now, {this, [](GameEventData) { FAIL(); }},
                                           {this, [&](GameEventData) { ++closed; }});
        EXPECT_EQ(closed, GameDataUtils.GameEventDataDic.size());
        DBManager::SaveData();
        Restart();
        const GameEventData event = GameDataUtils.GetGameEventData("X4BUFF1001");
        // Counted from the first start, although the moved start is saved and loaded between the
        // rounds. Steps that did not add up to whole cycles would leave the grid.
        EXPECT_EQ(event.EventStartDataTime, start + cycles * first.EventCD);
        EXPECT_FALSE(event.Active);
    }

    // A stored version that differs from the table's discards the stored start, so the promotion
    // is back at the start given in the table.
    GameDataUtils.GameEventDataDic.at("X4BUFF1001").Version = 0;  // as if the table had been updated since
    DBManager::SaveData();
    Restart();
    EXPECT_EQ(GameDataUtils.GetGameEventData("X4BUFF1001").EventStartDataTime, start);
}
