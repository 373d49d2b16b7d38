/*
 * Checks how timed and permanent buffs change the per-line factors and cycle times, and that their
 * end restores exactly what the remaining ones give. A buff given through MapRoot writes a factor
 * into m_AllMulDic and a timer into m_buffNodeList; the tests then move time with waits, absences,
 * restarts or ReduceAllBuffTime and read both. The second half concerns speed: milestones, worn
 * assets and manager skills all shorten one cycle, and what would take it below 0.02 s becomes
 * profit instead. Much of that half runs the same changes in different orders, because the result
 * must depend on what is active and not on its history.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/BasicController.h"
#include "game/controller/GameController.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "rewards/equipment/EquipmentRules.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"
#include "world/hub/MapRoot.h"

namespace {

/// A line's factor in millionths, with "none" as one million.
int64_t Factor(const std::string& kind, int line) {
    // Looks up with at(), so a misspelt kind or a missing line throws instead of passing as x1.
    const int64_t stored = GameDataUtils.m_AllMulDic.at(kind).at(line).ToInt64();
    return stored > 1 ? stored : 1'000'000;
}

// The key of a prop's timer includes its strength, as in "PropsProfitx2", while other buffs use
// their kind alone. A missing key throws, so a buff whose time is read after it ended must still
// have its record.
float TimeLeft(const std::string& buff, int line) { return GameDataUtils.m_buffNodeList.at(line).at(buff).Duration; }

// Line -1 stands for all lines, and zero or negative seconds for a buff without a timer.
void Give(const std::string& buff, double value, int line, float seconds) {
    MapRoot::Instance()->AddDefineBuff(buff, value, line, seconds, false, seconds > 0);
}

/// Gives the player a speed asset at a level and wears it in the current world.
void WearSpeedAsset(const char* name, int level, float power) {
    MapRoot::AddDefineProps(PropsType::Permanent, name);
    PermanentProps& asset = GameDataUtils.PermanentPropsList.back();
    asset.IsEquip = false;
    asset.CurrentLevel = level;
    asset.CurrentBuffPower = power;
    EquipmentRules::Equip(name);
}

TEST(Buffs, ARunningBuffOnlyGetsLongerAndEndsWithoutATrace) {
    HeadlessGame game;
    Give("ADSBuffProfit", 3, -1, 2);
    // The same buff again adds its time, 2 + 2 = 4 s, but not its strength: x3, not x9.
    Give("ADSBuffProfit", 3, -1, 2);
    EXPECT_EQ(Factor("ADSBuffProfit", 9), 3'000'000);
    EXPECT_EQ(TimeLeft("ADSBuffProfit", 9), 4);

    game.Wait(4.1f);
    for (int line = 0; line < kLineCount; ++line) EXPECT_EQ(Factor("ADSBuffProfit", line), 1'000'000);
    EXPECT_EQ(MapRoot::AdsBuffSeconds(), 0);
}

TEST(Buffs, TheLongerOfTwoPropsSurvivesTheShorter) {
    // Props of different strength on one line multiply. Profit gives 2 x 3 = 6; discounts of 30
    // and 50 percent give 0.7 x 0.5 = 0.35. Once the brief one ends, the other's x3 or 0.5 must be
    // left unchanged.
    struct Case {
        const char* kind;
        double brief, lasting;
        int64_t both, survivor;
    };
    HeadlessGame game;
    for (const Case& c :
         {Case{"PropsProfit", 2, 3, 6'000'000, 3'000'000}, Case{"PropsDiscount", 30, 50, 350'000, 500'000}}) {
        Give(c.kind, c.brief, 4, 1);
        Give(c.kind, c.lasting, 4, 3);
        EXPECT_EQ(Factor(c.kind, 4), c.both) << c.kind;
        game.Wait(1.1f);
        EXPECT_EQ(Factor(c.kind, 4), c.survivor) << c.kind;
        game.Wait(2);
        EXPECT_EQ(Factor(c.kind, 4), 1'000'000) << c.kind;
    }
}

TEST(Buffs, LargeFactorsDoNotOverflow) {
    HeadlessGame game;
    Give("EquipProfit", 5000, 2, -1);
    // 5000 in millionths is five billion, more than 32 bits hold.
    EXPECT_EQ(Factor("EquipProfit", 2), 5'000'000'000);
    MapRoot::BuffOverDepachEvent("EquipProfit", 2);
    EXPECT_EQ(Factor("EquipProfit", 2), 1'000'000);

    GameDataUtils.battlePassMultiple = 1;
    MapRoot::AddProfitMulAllLine(3000);
    // The 3000 come on top of the 1, and 3001 in millionths is past the largest signed 32-bit
    // number.
    EXPECT_EQ(Factor("ShopProfit", 7), 3'001'000'000);
}

// The video buff boosts every world's shops; an item's buff, only the main world's.
TEST(Buffs, EachWorldsFactorsFollowTheSharedTimers) {
    HeadlessGame game;
    Give("ADSBuffProfit", 3, -1, 600);
    Give("PropsDiscount", 50, 1, 600);
    game.GoToWorld(1);
    EXPECT_EQ(Factor("ADSBuffProfit", 5), 3'000'000);
    EXPECT_EQ(Factor("PropsDiscount", 1), 1'000'000);
    // A buff for all lines runs on one common time, so its lines must not drift apart.
    EXPECT_EQ(TimeLeft("ADSBuffProfit", 9), TimeLeft("ADSBuffProfit", 0));
    game.GoToWorld(0);
    EXPECT_EQ(Factor("PropsDiscount", 1), 500'000);
    game.GoToWorld(1);

    // Aged in world 1, where the item's buff has no effect; it must be found ended in the main
    // world all the same.
    MapRoot::Instance()->ReduceAllBuffTime(600, 600);
    game.GoToWorld(0);
    EXPECT_EQ(Factor("ADSBuffProfit", 5), 1'000'000);
    EXPECT_EQ(Factor("PropsDiscount", 1), 1'000'000);
}

TEST(Buffs, APropsTimeRunsOnceWhateverWorldThePlayerIsIn) {
    HeadlessGame game;
    // Read before the buffs are given, so that the clock itself says how much time every part of
    // the trip took.
    const int64_t start = BasicController::NowTimeIndex();
    Give("PropsProfit", 2, 1, 3600);
    Give("ADSBuffProfit", 3, -1, 3600);
    game.Wait(10);
    game.GoToWorld(1);
    game.Wait(100);
    game.Restart(200);
    game.Wait(30);
    game.GoToWorld(0);
    game.Away(300);
    game.GoToWorld(2);
    game.Wait(20);
    game.GoToWorld(0);
    const auto spent = static_cast<float>(BasicController::NowTimeIndex() - start);
    // The waits, the restart and the absence come to 660 s. A world that counted its own share
    // again, or missed it, would be off by far more than the 3 s allowed.
    EXPECT_NEAR(TimeLeft("PropsProfitx2", 1), 3600 - spent, 3);
    EXPECT_NEAR(TimeLeft("ADSBuffProfit", 0), 3600 - spent, 3);
}

TEST(Buffs, AMarkThatAnotherWorldLeftBeforeTheClockWasSetBackIsPassedOver) {
    HeadlessGame game;
    // A mark one day in the future, which would make the time since then negative if it were used.
    Preferences::SetString("GatherImdex1", std::to_string(BasicController::NowTimeIndex() + 86400));
    Give("PropsProfit", 2, 1, 600);
    game.Away(100);
    game.Wait(2);
    // 600 s less the absence of 100 and the wait of 2.
    EXPECT_NEAR(TimeLeft("PropsProfitx2", 1), 498, 3);
}

TEST(Buffs, OnlyTheSharedPartOfAnAbsenceAgesTheSharedTimers) {
    HeadlessGame game;
    Give("PropsProfit", 3, 2, 600);
    GameDataUtils.propsAdsCD = GameDataUtils.CurrentAdsBuyTimeJumpCD = 300;
    // The first argument is the whole absence, the second its shared part. Timers common to all
    // worlds go down by the second only: 600 to 500 and 300 to 200.
    MapRoot::Instance()->ReduceAllBuffTime(500, 100);
    EXPECT_EQ(TimeLeft("PropsProfitx3", 2), 500);
    EXPECT_EQ(GameDataUtils.propsAdsCD, 200);
    EXPECT_EQ(GameDataUtils.CurrentAdsBuyTimeJumpCD, 200);

    // Cut to 32 bits, this span would be zero and nothing would end. The cooldowns are expected at
    // -1, which here means that they have run out.
    MapRoot::Instance()->ReduceAllBuffTime(int64_t{1} << 32, int64_t{1} << 32);
    EXPECT_EQ(Factor("PropsProfit", 2), 1'000'000);
    EXPECT_EQ(GameDataUtils.propsAdsCD, -1);
    EXPECT_EQ(GameDataUtils.CurrentAdsBuyTimeJumpCD, -1);
}

TEST(Buffs, EveryLineShowsItsIconAfterARestartUntilItsBuffEnds) {
    HeadlessGame game;
    for (const int line : {0, 1, 7}) Give("PropsProfit", 2, line, line == 1 ? 600 : 60);
    // Looks the row up on each call, so no row from before the restart is kept.
    const auto icons = [](int line) {
        return Game().UIMainFactory->ProductionLineItemList().at(line)->BuffIconListRoot->ChildCount();
    };
    game.Restart(5);
    EXPECT_THAT((std::array{icons(0), icons(1), icons(2), icons(7)}), testing::ElementsAre(1, 1, 0, 1));
    game.Away(100);
    game.Wait(2);
    EXPECT_THAT((std::array{icons(0), icons(1), icons(7)}), testing::ElementsAre(0, 1, 0));
}

TEST(Buffs, TheyOutlastARebirthAndStillEndCleanly) {
    HeadlessGame game;
    Give("ADSBuffProfit", 3, -1, 10);
    Give("PropsDiscount", 50, 0, 10);
    Game().ReSetGame();
    // 6 of the 10 s: the rebirth neither ended the buffs nor may it lengthen them, which the next
    // 5 s show.
    game.Wait(6);
    EXPECT_EQ(Factor("ADSBuffProfit", 0), 3'000'000);
    EXPECT_EQ(Factor("PropsDiscount", 0), 500'000);
    game.Wait(5);
    EXPECT_EQ(Factor("ADSBuffProfit", 0), 1'000'000);
    EXPECT_EQ(Factor("PropsDiscount", 0), 1'000'000);
}

TEST(Buffs, ACounselorEndsCleanlyAfterAnotherWorldHasOverwrittenItsRecord) {
    HeadlessGame game;
    Give("ConsultantProfit", 9, 0, -1);
    // The record now says x3 while the factor is x9. Dividing the factor by the record would leave
    // x3 behind, so the end must not rely on it.
    GameDataUtils.m_buffNodeList[0].at("ConsultantProfit").BuffTargetNum = 3;
    MapRoot::BuffOverDepachEvent("ConsultantProfit", 0);
    EXPECT_EQ(Factor("ConsultantProfit", 0), 1'000'000);
}

TEST(Buffs, ASpeedBuffThatPaysNoMoreThanX1LeavesTheMilestonesProfit) {
    HeadlessGame game;
    GameDataUtils.m_WorldProductionData[0].OutTime = 0.02f;  // so that its speed milestones are profit
    Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 0, .UpCount = 50});
    const int64_t milestones = Factor("SpeedToProfit", 0);
    ASSERT_GT(milestones, 1'000'000);
    // Shares its kind with the milestones' profit, so neither its start nor its end may overwrite
    // what they earned.
    Give("SpeedToProfit", 0.8, 0, 2);
    EXPECT_EQ(Factor("SpeedToProfit", 0), milestones);
    game.Wait(3);
    EXPECT_EQ(TimeLeft("SpeedToProfit", 0), 0);
    EXPECT_EQ(Factor("SpeedToProfit", 0), milestones);
}

// Starts each test in world 1 with opened lines. The first three constants serve both as skill
// numbers and as the lines those skills act on. The game is a member, so it exists before the
// constructor's body uses it.
struct Skills : testing::Test {
    static constexpr int kSpeed = 0;
    static constexpr int kBoost = 1;
    static constexpr int kDiscount = 2;
    static constexpr int kFame = 11;

    Skills() {
        game.GoToWorld(1);
        Stages::OpenLines(3, 10, true);
    }
    static const std::string& StateOf(int skill) { return GameDataUtils.VipSkillDataList.at(skill).CurrentState; }
    // A reference to the live value: a test that wants to compare later has to copy it first.
    static float& Cycle() { return GameDataUtils.m_ProductionData[kSpeed].OutTime; }

    HeadlessGame game;
};

TEST_F(Skills, RunThenCoolDownAndLeaveTheLinesAsTheyWere) {
    const float cycle = Cycle();
    for (const int skill : {kSpeed, kBoost, kDiscount}) MapRoot::ActiveVipSkill(skill);
    game.Restart(5);
    game.GoToWorld(1);
    EXPECT_FLOAT_EQ(Cycle(), cycle / 3);
    EXPECT_EQ(Factor("EquipProfit", kBoost), 5'000'000);
    EXPECT_EQ(Factor("EquipDiscount", kDiscount), 500'000);

    // Skills age by the first argument, even with no shared time. 60 s end all three and start
    // their cooldown, shown as "NotActive".
    MapRoot::Instance()->ReduceAllBuffTime(60, 0);
    EXPECT_FLOAT_EQ(Cycle(), cycle);
    EXPECT_EQ(Factor("EquipProfit", kBoost), 1'000'000);
    EXPECT_EQ(Factor("EquipDiscount", kDiscount), 1'000'000);
    EXPECT_EQ(StateOf(kSpeed), "NotActive");

    // Another 300 s are enough for the speed skill's cooldown but not for that of the boost.
    MapRoot::Instance()->ReduceAllBuffTime(300, 0);
    EXPECT_EQ(StateOf(kSpeed), "CanActive");
    EXPECT_EQ(StateOf(kBoost), "NotActive");
}

TEST_F(Skills, SpeedAtTheShortestCycleRaisesProfit) {
    GameDataUtils.m_WorldProductionData[kSpeed].OutTime = 0.02f;
    MapRoot::ActiveVipSkill(kSpeed);
    EXPECT_FLOAT_EQ(Cycle(), 0.02f);
    // The table's cycle is already the shortest, so the whole x3 turns into profit.
    EXPECT_EQ(Factor("EquipSpeedUp", kSpeed), 3'000'000);
    MapRoot::VipSkillOverDepachEvent(kSpeed);
    EXPECT_EQ(Factor("EquipSpeedUp", kSpeed), 1'000'000);
}

// The cycle is the table's, times the speed milestones, times every speed buff that runs, and never below 0.02 s. While
// the buffs hold it there, the equipment's and the skill's factors are profit.
TEST_F(Skills, SpeedBuffsLeaveTheCycleThatTheRemainingOnesGive) {
    static constexpr char kBoots[] = "Asset_1_3";  // a power of 2 per level on line 0
    // Edits the last stored item, so the item has to be added first. Level 5 gives a power of
    // 1/32, level 6 one of 1/64.
    const auto equip = [](int level) {
        PermanentProps& boots = GameDataUtils.PermanentPropsList.back();
        boots.CurrentLevel = level;
        boots.CurrentBuffPower = 1 / std::exp2(static_cast<float>(level));
        EquipmentRules::Equip(kBoots);
    };
    const auto levelUp = [] {
        PermanentProps boots = GameDataUtils.PermanentPropsList.back();
        // Gives the item exactly the pieces that the next level needs, in the copy passed on as
        // well as in the stored entry.
        boots.CurrentNumb = boots.CurrentNeedPice;
        GameDataUtils.PermanentPropsList.back().CurrentNumb = boots.CurrentNumb;
        ASSERT_TRUE(MapRoot::Instance()->AssetsLevelUp(boots));
    };
    const auto skill = [] { MapRoot::ActiveVipSkill(kSpeed); };
    const auto skillEnds = [] { MapRoot::VipSkillOverDepachEvent(kSpeed); };
    const auto unequip = [] { EquipmentRules::Unequip(kBoots); };
    const auto rebirth = [] { Game().ReSetData(); };
    const std::function<void()> x32 = [&] { equip(5); }, x64 = [&] { equip(6); };

    // A cycle of 0 stands for the shortest one, as the check takes at least 0.02 s. With a table
    // cycle of 1 s, x32 gives 0.031 s and no profit, while x64 would give 0.016 s, so the cycle
    // stops at 0.02 s and the whole x64 becomes profit. A rebirth ends the skill but not the worn
    // item, hence 64 and not 192 in the case with both.
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;
        float cycle;  // times the table's
        int64_t profit;
    } cases[] = {
        {"x32 then x3, x3 ends", {x32, skill, skillEnds}, 1.0f / 32, 1'000'000},
        {"x3 then x32, x3 ends", {skill, x32, skillEnds}, 1.0f / 32, 1'000'000},
        {"x3 then x64, x64 comes off", {skill, x64, unequip}, 1.0f / 3, 1'000'000},
        {"x64 then x3, x3 ends", {x64, skill, skillEnds}, 0, 64'000'000},
        {"x64, rebirth", {x64, rebirth}, 0, 64'000'000},
        {"x64 and x3, rebirth", {x64, skill, rebirth}, 0, 64'000'000},
        {"x32, levelled up to x64", {x32, levelUp}, 0, 64'000'000},
        {"x64, taken off", {x64, unequip}, 1, 1'000'000},
    };
    rebirth();  // so that no milestone shortens the cycle, and later rebirths leave it
    const float table = Cycle();
    // Otherwise x32 alone would reach the limit, and its cases could no longer tell one cycle from
    // another.
    ASSERT_GT(table / 32, 0.02f);
    for (const auto& [name, steps, cycle, profit] : cases) {
        MapRoot::AddDefineProps(PropsType::Permanent, kBoots);
        for (const auto& step : steps) step();
        EXPECT_FLOAT_EQ(Cycle(), std::max(table * cycle, 0.02f)) << name;
        EXPECT_EQ(Factor("EquipSpeedUp", kSpeed), profit) << name;
        // Back to a line without either.
        if (GameDataUtils.PermanentPropsList.back().IsEquip) unequip();
        if (StateOf(kSpeed) == "Active") skillEnds();
        // Clears the cooldown left by the last case, so that the skill can start again.
        GameDataUtils.VipSkillDataList.at(kSpeed) = {};
        // Comes after the item was taken off, and makes the next one added the last in the list
        // again.
        GameDataUtils.PermanentPropsList.clear();
        // Stops at the first case that leaves something behind, since every later one would start
        // from a wrong cycle.
        ASSERT_FLOAT_EQ(Cycle(), table) << name;
    }
}

// Each step leaves the cycle and the speed profit that the buffs running after it give, whatever came before.
TEST_F(Skills, EveryStepLeavesWhatTheBuffsThatRunNowGive) {
    static constexpr char kBoots[] = "Asset_1_3";
    const auto equipX32 = [] {
        MapRoot::AddDefineProps(PropsType::Permanent, kBoots);
        PermanentProps& boots = GameDataUtils.PermanentPropsList.back();
        boots.CurrentLevel = 5;
        boots.CurrentBuffPower = 1.0f / 32;
        EquipmentRules::Equip(kBoots);
    };
    // The event takes the number of levels to add, not the level to reach.
    const auto levelTo = [](int level) {
        const int now = GameDataUtils.m_ProductionData[kSpeed].Level;
        Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = kSpeed, .UpCount = level - now});
    };
    Game().ReSetData();
    const float table = Cycle();
    ASSERT_FLOAT_EQ(table, 1);  // and the line's first speed milestone, x2, comes at level 15

    // The steps share one line and nothing is reset between them. x32 alone leaves 1/32 s, above
    // the limit. The milestone halves that to 0.016 s, so the cycle stops at 0.02 s and x32
    // becomes profit; the skill makes it 32 x 3 = 96. Without the item the cycle is 0.5 / 3 s, and
    // the profit is gone.
    const struct {
        const char* step;
        std::function<void()> act;
        float cycle;
        int64_t profit;
    } steps[] = {
        {"x32 worn", equipX32, 1.0f / 32, 1'000'000},
        {"milestone", [&] { levelTo(15); }, 0.02f, 32'000'000},
        {"x3 on", [] { MapRoot::ActiveVipSkill(kSpeed); }, 0.02f, 96'000'000},
        {"x3 ends", [] { MapRoot::VipSkillOverDepachEvent(kSpeed); }, 0.02f, 32'000'000},
        {"x3 on again", [] { MapRoot::ActiveVipSkill(kSpeed); }, 0.02f, 96'000'000},
        {"x32 off", [] { EquipmentRules::Unequip(kBoots); }, 0.5f / 3, 1'000'000},
        {"x3 ends again", [] { MapRoot::VipSkillOverDepachEvent(kSpeed); }, 0.5f, 1'000'000},
    };
    for (const auto& [step, act, cycle, profit] : steps) {
        act();
        EXPECT_FLOAT_EQ(Cycle(), cycle) << step;
        EXPECT_EQ(Factor("EquipSpeedUp", kSpeed), profit) << step;
    }
    // The milestone found the line at 1/32 s, still above the limit, so it counts as speed and
    // never as profit.
    EXPECT_EQ(Factor("SpeedToProfit", kSpeed), 1'000'000);
}

TEST(SpeedAssets, ActOnlyInTheWorldThatWearsThem) {
    HeadlessGame game{{.save = "late"}};
    static constexpr int kLine = 0;
    static constexpr char kBoots[] = "Asset_1_3";
    WearSpeedAsset(kBoots, 6, 1.0f / 64);
    ASSERT_EQ(Factor("EquipSpeedUp", kLine), 64'000'000);

    game.GoToWorld(1);
    const auto cycle = [] { return GameDataUtils.m_ProductionData[kLine].OutTime; };
    const float own = cycle();
    // The skill alone must stay above the limit; then any speed profit seen here could only have
    // leaked from the main world's asset.
    ASSERT_GT(own / 3, 0.02f);
    const auto expectOwnSpeed = [&](const char* after) {
        EXPECT_FLOAT_EQ(cycle(), own) << after;
        EXPECT_EQ(Factor("EquipSpeedUp", kLine), 1'000'000) << after;
    };
    MapRoot::ActiveVipSkill(kLine);
    EXPECT_FLOAT_EQ(cycle(), own / 3);
    EXPECT_EQ(Factor("EquipSpeedUp", kLine), 1'000'000);
    // Just past the 60 s that the skill runs.
    game.Wait(61);
    expectOwnSpeed("the skill ended");
    game.Restart(10);
    game.GoToWorld(1);
    expectOwnSpeed("a restart");
    Game().ReSetData();
    // A rebirth also takes the milestones, so the cycle is the table's and not the one measured on
    // arrival.
    EXPECT_FLOAT_EQ(cycle(), GameDataUtils.m_WorldProductionData[kLine].OutTime);
    EXPECT_EQ(Factor("EquipSpeedUp", kLine), 1'000'000);

    game.GoToWorld(0);
    // Back where the asset is worn, it must work again without being put on anew.
    EXPECT_FLOAT_EQ(cycle(), 0.02f);
    EXPECT_EQ(Factor("EquipSpeedUp", kLine), 64'000'000);
}

// Saves from before the speed rules were one rule may hold a main-world asset's speed on an underground line, or a
// milestone's speed twice; a scene starts by working the speeds out again.
TEST(SpeedAssets, ASceneStartsWithTheSpeedThatRunsInIt) {
    HeadlessGame game{{.save = "late"}};
    game.GoToWorld(1);
    const float own = GameDataUtils.m_ProductionData[0].OutTime;
    ASSERT_GT(own, 0.02f);
    // Writes what such a save could hold: the shortest cycle, its flag, an asset's x64 and a
    // milestone's x2.5. The scene start has to replace all four.
    GameDataUtils.m_ProductionData[0].OutTime = 0.02f;
    GameDataUtils.m_ProductionData[0].IsSpeedMax = true;
    GameDataUtils.m_AllMulDic.at("EquipSpeedUp").at(0) = 64'000'000;
    GameDataUtils.m_AllMulDic.at("SpeedToProfit").at(0) = 2'500'000;
    game.Restart(1);
    game.GoToWorld(1);
    EXPECT_FLOAT_EQ(GameDataUtils.m_ProductionData[0].OutTime, own);
    EXPECT_EQ(Factor("EquipSpeedUp", 0), 1'000'000);
    EXPECT_EQ(Factor("SpeedToProfit", 0), 1'000'000);
    EXPECT_FALSE(GameDataUtils.m_ProductionData[0].IsSpeedMax);
}

/// A line's cycle, its "SpeedToProfit" and "EquipSpeedUp" factors, and whether a milestone has turned into profit.
struct Speed {
    float cycle;
    int64_t milestoneProfit, assetProfit;
    bool speedMax;
    // Compares the cycle exactly, without tolerance, so expected values must come out to the last
    // bit; 36864 halved twelve times is exactly 9.
    bool operator==(const Speed&) const = default;
    // Lets a failed comparison print readable values.
    friend std::ostream& operator<<(std::ostream& out, const Speed& s) {
        return out << s.cycle << " s, x" << s.milestoneProfit << ", x" << s.assetProfit << (s.speedMax ? ", max" : "");
    }
};

// A worn asset that holds the line at the shortest cycle turns the speed milestones that find it there into profit,
// whichever came first and across a restart; taken off, it leaves those milestones in the cycle again.
TEST(SpeedAssets, TurnTheMilestonesThatFindTheLineAtTheShortestCycleIntoProfit) {
    static constexpr int kLine = 9;  // 36864 s, with twelve speed milestones of x2 from level 25 to 2000
    static constexpr char kAsset[] = "Asset_10_3";
    const auto speed = [] {
        const ProductionData& line = GameDataUtils.m_ProductionData[kLine];
        return Speed{line.OutTime, Factor("SpeedToProfit", kLine), Factor("EquipSpeedUp", kLine), line.IsSpeedMax};
    };
    const auto wear = [] { WearSpeedAsset(kAsset, 11, 1.0f / 2048); };
    // Turns a target into the levels to add, counted from the line's total level.
    const auto levelTo = [](int level) {
        const ProductionData& line = GameDataUtils.m_ProductionData[kLine];
        Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = kLine, .UpCount = level - line.TotalLevel()});
    };
    const Speed plain{9, 1'000'000, 1'000'000, false};
    const Speed worn{0.02f, 5'000'000, 2'048'000'000, true};  // x2 x1.25 at 1800, x2 at 2000

    BigInteger wornPrice[2], plainPrice[2];
    // Both orders must end in the same state. The prices are stored under this flag, so each array
    // holds one result per order for the comparison at the end.
    for (const bool assetFirst : {true, false}) {
        HeadlessGame game{{.save = "late"}};
        ASSERT_FLOAT_EQ(speed().cycle, 36864);
        if (assetFirst) {
            wear();
            levelTo(1500);  // 18 s, halved ten times and stopped at 0.02 s
            // The asset takes 36864 s to 36864 / 2048 = 18 s. The milestone that crosses the limit
            // still counts as speed, so there is no milestone profit yet.
            EXPECT_EQ(speed(), (Speed{0.02f, 1'000'000, 2'048'000'000, false}));
            levelTo(1800);
            EXPECT_EQ(speed(), (Speed{0.02f, 2'500'000, 2'048'000'000, true}));
            levelTo(2000);
        } else {
            levelTo(2000);
            EXPECT_EQ(speed(), plain);
            // Taken before the asset is worn, whereas the other order can only take it after
            // removing the asset.
            plainPrice[assetFirst] = GameDataUtils.m_ProductionData[kLine].Price;
            wear();
        }
        EXPECT_EQ(speed(), worn) << assetFirst;
        wornPrice[assetFirst] = GameDataUtils.m_ProductionData[kLine].Price;
        game.Restart(1);
        EXPECT_EQ(speed(), worn) << assetFirst;
        EXPECT_EQ(GameDataUtils.m_ProductionData[kLine].Price, wornPrice[assetFirst]) << assetFirst;

        EquipmentRules::Unequip(kAsset);
        // All twelve milestones are back in the cycle, including the two that had been profit.
        EXPECT_EQ(speed(), plain) << assetFirst;
        if (assetFirst) plainPrice[assetFirst] = GameDataUtils.m_ProductionData[kLine].Price;
    }
    EXPECT_EQ(wornPrice[true], wornPrice[false]);
    EXPECT_EQ(plainPrice[true], plainPrice[false]);
    // The price carries both profits, x2048 from the asset and x5 from the milestones, and the
    // shorter cycle adds nothing to it.
    EXPECT_EQ(wornPrice[true], plainPrice[true] * 2048 * 5);
}

// A save from the time when a milestone's speed was decided without the line's buffs holds no profit for the
// milestones that an asset's speed took past the shortest cycle; the next scene start gives it.
TEST(SpeedAssets, ASceneStartGivesTheMilestonesProfitThatAnOlderSaveLacks) {
    HeadlessGame game{{.save = "late"}};
    WearSpeedAsset("Asset_10_3", 11, 1.0f / 2048);
    // The line starts at level 10, so this reaches level 1800, the first milestone to find it at
    // the limit.
    Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 9, .UpCount = 1800 - 10});
    // Read before the profit is wiped below. The restart must bring back factor and flag without
    // multiplying the price a second time.
    const BigInteger price = GameDataUtils.m_ProductionData[9].Price;
    GameDataUtils.m_AllMulDic.at("SpeedToProfit").at(9) = 1;
    GameDataUtils.m_ProductionData[9].IsSpeedMax = false;
    game.Restart(1);
    EXPECT_EQ(Factor("SpeedToProfit", 9), 2'500'000);
    EXPECT_TRUE(GameDataUtils.m_ProductionData[9].IsSpeedMax);
    EXPECT_EQ(GameDataUtils.m_ProductionData[9].Price, price);
}

// Underground, a manager's skill that holds the line at the shortest cycle turns its speed milestone into profit while
// it runs, whichever came first.
TEST_F(Skills, TurnTheSpeedMilestoneIntoProfitWhileTheyHoldTheLineAtTheShortestCycle) {
    GameDataUtils.m_WorldProductionData[kSpeed].OutTime = 0.05f;  // its first milestone, x2, comes at level 15
    const auto milestone = [] { Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = kSpeed, .UpCount = 15}); };
    const auto skill = [] { MapRoot::ActiveVipSkill(kSpeed); };
    const auto speed = [] {
        const ProductionData& line = GameDataUtils.m_ProductionData[kSpeed];
        return Speed{line.OutTime, Factor("SpeedToProfit", kSpeed), Factor("EquipSpeedUp", kSpeed), line.IsSpeedMax};
    };
    for (const bool skillFirst : {true, false}) {
        // The rebirth and the blank skill state give both orders the same start, with no milestone
        // and no cooldown.
        Game().ReSetData();
        GameDataUtils.VipSkillDataList.at(kSpeed) = {};
        if (skillFirst) skill();
        milestone();
        if (!skillFirst) skill();
        // 0.05 / 3 is below the limit, so the skill's x3 is profit, and so is the milestone, as x2
        // x 1.25 = 2.5.
        EXPECT_EQ(speed(), (Speed{0.02f, 2'500'000, 3'000'000, true})) << skillFirst;
        MapRoot::VipSkillOverDepachEvent(kSpeed);
        // Without the skill the milestone is speed again: 0.05 / 2 = 0.025 s, just above the
        // limit.
        EXPECT_EQ(speed(), (Speed{0.025f, 1'000'000, 1'000'000, false})) << skillFirst;
    }
}

TEST_F(Skills, ARebirthEndsThemBeforeItResetsTheLines) {
    MapRoot::ActiveVipSkill(kSpeed);
    MapRoot::ActiveVipSkill(kFame);
    Game().ReSetData();
    // Skills may leave nothing behind: the conversion is at 20 and the cycle is the table's.
    EXPECT_EQ(GameDataUtils.m_PrestigeConversionProfitMul, 20);
    EXPECT_FLOAT_EQ(Cycle(), GameDataUtils.m_WorldProductionData[kSpeed].OutTime);
    // Ready at once, unlike a skill whose time ran out, which first has to cool down.
    EXPECT_EQ(StateOf(kFame), "CanActive");
}

}  // namespace
