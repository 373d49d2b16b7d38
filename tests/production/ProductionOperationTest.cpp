#include "production/rules/ProductionOperation.h"

#include "engine/core/Log.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

ProductionData& Line(int index) { return GameDataUtils.m_ProductionData[index]; }
// Throws for an unknown kind, because at() adds no entry; a misspelt kind therefore fails the test
// instead of reading a new, empty factor.
BigInteger& Factor(const std::string& kind, int line) { return GameDataUtils.m_AllMulDic.at(kind)[line]; }

void LevelUp(int line, int count) {
    Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = line, .UpCount = count});
}

// Sends both forms of the same change: SpeedUpProfit 0.5 halves the cycle, while ADDProfit carries
// the doubling that goes to profit when the cycle cannot get shorter.
void SendSpeed(std::string_view key, int line) {
    Events::DisPatchEvent(
        key,
        {.ProductionID = line, .ADDProfit = 2 * kFactorOne, .ADDProfitType = "EquipSpeedUp", .SpeedUpProfit = 0.5f});
}

/// Replaces a group of milestones, so that the tests do not depend on the tuning.
void SetMilestones(int group, std::vector<MilestoneData> milestones) {
    // Groups below kLineCount belong to one line, whose record holds its next target level and has
    // to follow the new list. The group at kLineCount is shared by all lines and has no such
    // record. The list must not be empty, and its front is read before the move below empties it.
    if (group < kLineCount) Line(group).MilestoneTargetLevel = milestones.front().UnLockLevel;
    GameDataUtils.m_WorldMilestoneData[group] = std::move(milestones);
    // The pages are built from the milestone records, so this has to come after the replacement.
    GameDataUtils.BuildMilestonePages();
}

MilestoneData Milestone(int level, std::string type, int target, double power) {
    return {.UnLockID = target, .UnLockLevel = level, .BuffType = type, .BuffTarget = target, .BuffPower = power};
}

class ProductionOperationTest : public testing::Test {
protected:
    HeadlessGame game{{.save = "started"}};
};

TEST_F(ProductionOperationTest, RemovingAFactorLeavesTheOthers) {
    // Removing divides the stored factor by the removed one, in units of kFactorOne: 3 / 2 leaves
    // 1'500'000 and 4 / 0.5 leaves 8. A profit factor stops at kFactorOne from below, as 3 / 4
    // shows, and a discount stops there from above: 0.72 / 0.8 gives 0.9, but 1 / 0.5 stays 1. An
    // unset 1 is left alone, and a removed discount of zero gives the unset 1 instead of a
    // division by zero.
    const struct {
        const char* kind;
        int stored, removed, left;
    } cases[] = {
        {"PropsProfit", 3 * kFactorOne, 2 * kFactorOne, 1'500'000},
        {"PropsProfit", 2 * kFactorOne, 2 * kFactorOne, kFactorOne},
        {"PropsProfit", kFactorOne, 3 * kFactorOne, kFactorOne},
        {"PropsProfit", 1, 2 * kFactorOne, 1},
        {"SpeedToProfit", 4 * kFactorOne, kFactorOne, 4 * kFactorOne},
        {"PropsProfit", 4 * kFactorOne, 500'000, 8 * kFactorOne},
        {"PropsProfit", 3 * kFactorOne, 4 * kFactorOne, kFactorOne},
        {"EquipDiscount", 720'000, 800'000, 900'000},
        {"EquipDiscount", kFactorOne, 500'000, kFactorOne},
        {"EquipDiscount", 720'000, 0, 1},
    };
    for (const auto& [kind, stored, removed, left] : cases) {
        Factor(kind, 0) = stored;
        Events::DisPatchEvent("RemoveProfitMul", {.ADDProfit = removed, .ADDProfitType = kind});
        EXPECT_EQ(Factor(kind, 0), left) << kind << " " << stored << " / " << removed;
    }
}

TEST_F(ProductionOperationTest, FactorsReachThePriceAndDiscountsThePress) {
    Events::DisPatchEvent("ADDAllProfitMul", {.ADDProfit = 2 * kFactorOne, .ADDProfitType = "VIPProfit"});
    // Multiplies the factor already there: 2 * 1.5 = 3, hence the price of 2 levels * 1000 * 3.
    Events::DisPatchEvent("ADDProfitMul", {.ADDProfit = 1'500'000, .ADDProfitType = "VIPProfit"});
    EXPECT_EQ(Line(0).Price, 2 * 1000 * 3);
    // Covering without an amount takes the whole factor off again, so the price returns to that of
    // two plain levels.
    Events::DisPatchEvent("CoverAllProfitMul", {.ADDProfitType = "VIPProfit"});
    EXPECT_EQ(Line(0).Price, 2 * 1000);

    Game().UpdateExpandTag(1);
    Game().ChangeExpand(1);
    // Copied by value, since the discount below reprices the same record. The mode set above makes
    // this the cost of ten levels.
    const BigInteger tenLevels = Line(0).Cost;
    Events::DisPatchEvent("ADDProfitMul", {.ADDProfit = 500'000, .ADDProfitType = "VIPDiscount"});
    EXPECT_EQ(Line(0).Cost, tenLevels / 2);
    EXPECT_EQ(Line(0).TargetLevel, 10);

    const Log::Capture log;
    // An unknown kind must be reported and dropped; were it inserted, later code that walks the
    // table would meet a factor nobody defined.
    Events::DisPatchEvent("ADDProfitMul", {.ADDProfit = 2 * kFactorOne, .ADDProfitType = "Luck"});
    EXPECT_TRUE(log.Contains("Luck"));
    EXPECT_FALSE(GameDataUtils.m_AllMulDic.contains("Luck"));
}

TEST_F(ProductionOperationTest, SpeedBeyondTheShortestCycleBecomesProfit) {
    Line(0).OutTime = 0.03f;
    Line(0).FirstSpeedMaxMul = 1500;
    // The first halving would give 0.015 s, so the cycle stops at the floor and no profit is added
    // yet. The second speed-up finds the line at the floor and turns into a factor of 3, and the
    // third doubles that to 6.
    for (const int expected : {1, 3 * kFactorOne, 6 * kFactorOne}) {
        SendSpeed("ADDProductionSpeedUp", 0);
        EXPECT_EQ(Line(0).OutTime, ProductionOperation::SPEEDMAX);
        EXPECT_EQ(Factor("SpeedToProfit", 0), expected);
    }
    EXPECT_EQ(Line(0).Price, 2 * 1000 * 6);
}

TEST_F(ProductionOperationTest, ASpeedBuffLeavesNoTrace) {
    SetMilestones(0, {Milestone(5, "ProfitSpeed", 0, 20), Milestone(99, "ProfitBoost", 0, 2)});
    for (const bool atFloor : {false, true}) {
        if (atFloor) LevelUp(0, 3);
        const ProductionData before = Line(0);
        MapRoot::Instance()->AddDefineBuff("EquipSpeedUp", 0.5, 0, 10, false, false);
        EXPECT_FLOAT_EQ(Line(0).OutTime, atFloor ? 0.02f : 0.3f);
        EXPECT_EQ(Line(0).Price, before.Price * (atFloor ? 2 : 1));
        MapRoot::BuffOverDepachEvent("EquipSpeedUp", 0);
        // Compared exactly, not approximately: ending the buff has to restore the very same cycle,
        // or small errors would add up over many buffs.
        EXPECT_EQ(Line(0).OutTime, before.OutTime);
        EXPECT_EQ(Line(0).Price, before.Price);
    }
}

// A milestone's speed goes into the line's own cycle, or into profit once that cycle is at its shortest; a buff that
// holds the line there meanwhile changes neither.
TEST_F(ProductionOperationTest, AMilestonesSpeedIsPaidOnceWhateverBuffHoldsTheLine) {
    SetMilestones(0, {Milestone(5, "ProfitSpeed", 0, 2), Milestone(10, "ProfitSpeed", 0, 2),
                      Milestone(15, "ProfitSpeed", 0, 2), Milestone(99, "ProfitBoost", 0, 2)});
    // Written to the world's record and not to the line, because the reset events below build the
    // lines from it. Two milestones take 0.06 s to 0.03 s and then to the floor of 0.02 s; the
    // third, at level 15, has to become profit.
    GameDataUtils.m_WorldProductionData[0].OutTime = 0.06f;
    Line(0).FirstSpeedMaxMul = 1500;
    struct Outcome {
        float cycle;
        BigInteger speedProfit, price;
    };
    // Plays one life up to the given level. With a buff, the milestones are completed while the
    // buff holds the line at the floor, and the buff ends before the outcome is read, so both runs
    // must agree.
    const auto play = [](bool buffed, int level) {
        if (buffed) MapRoot::Instance()->AddDefineBuff("EquipSpeedUp", 0.1, 0, 100, false, false);
        // The event adds levels, so the target is turned into a difference from the current level.
        LevelUp(0, level - Line(0).Level);
        if (buffed) MapRoot::BuffOverDepachEvent("EquipSpeedUp", 0);
        return Outcome{Line(0).OutTime, Factor("SpeedToProfit", 0), Line(0).Price};
    };
    for (const auto& [level, cycle, speedProfit] : {std::tuple{10, 0.02f, 1}, std::tuple{15, 0.02f, 3 * kFactorOne}}) {
        Events::DisPatchEvent("ReSetAllProductionData");
        const Outcome plain = play(false, level);
        Events::DisPatchEvent("ReSetAllProductionData");
        const Outcome buffed = play(true, level);
        EXPECT_FLOAT_EQ(plain.cycle, cycle) << level;
        EXPECT_EQ(plain.speedProfit, speedProfit) << level;
        EXPECT_EQ(buffed.cycle, plain.cycle) << level;
        EXPECT_EQ(buffed.speedProfit, plain.speedProfit) << level;
        EXPECT_EQ(buffed.price, plain.price) << level;
    }
}

TEST_F(ProductionOperationTest, ARebirthKeepsLastingFactorsAndEquippedSpeed) {
    GameDataUtils.PropsConfigsDir["boots"] = {.StrId = "boots", .BuffType = "ProfitSpeed", .BuffTarget = 2};
    GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList[0] = {.StrId = "boots", .IsEquip = true};
    MapRoot::Instance()->AddLastingBuff("EquipSpeedUp", 0.5, 1);
    // Enough levels to complete milestones, so that the check for an unset MilestonProfit after
    // the rebirth proves something.
    LevelUp(1, 200);
    Factor("ShopProfit", 1) = 3 * kFactorOne;

    Events::DisPatchEvent("ReSetAllProductionData");
    EXPECT_FALSE(Line(1).Active);
    EXPECT_EQ(Factor("MilestonProfit", 1), 1);
    EXPECT_EQ(Factor("ShopProfit", 1), 3 * kFactorOne);
    // The cycle is halved from 3 s once more after the rebirth, although the line itself was
    // reset.
    EXPECT_EQ(Line(1).OutTime, 1.5f);
    // Unequipping has to come first: ending the buff recalculates the speed from what is still
    // equipped.
    GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList[0].IsEquip = false;
    MapRoot::BuffOverDepachEvent("EquipSpeedUp", 1);
    EXPECT_EQ(Line(1).OutTime, 3);
}

TEST_F(ProductionOperationTest, OneLevelUpCompletesEveryMilestoneThatItPasses) {
    SetMilestones(
        1, {Milestone(5, "ProfitBoost", 1, 2), Milestone(10, "ProfitSpeed", 1, 2), Milestone(15, "ProfitBoost", -1, 3),
            Milestone(20, "ProfitBoost", 1, 5), Milestone(50, "ProfitBoost", 1, 7)});
    Line(1).MilestoneMax = 3;
    LevelUp(1, 20);
    EXPECT_EQ(Factor("MilestonProfit", 1), 2 * 3 * 3 * 5 * kFactorOne);
    EXPECT_EQ(Factor("MilestonProfit", 7), 3 * kFactorOne);
    EXPECT_EQ(Line(1).OutTime, 1.5f);
    EXPECT_EQ(GameDataUtils.m_CurrentMilestoneCount, 4);
    EXPECT_EQ(Line(1).MilestoneTargetLevel, 50);
    EXPECT_EQ(Line(1).MilestoneTargetDistance, 30);
    // Four milestones are complete with three to a floor: 4 / 3 gives floor 1, and the remainder 1
    // is the progress on it.
    EXPECT_EQ(Line(1).FloorIndex, 1);
    EXPECT_EQ(Line(1).Milestone, 1);

    // Extra levels count for milestones, but not for the cost.
    const BigInteger cost = Line(1).Cost;
    // 20 bought and 30 extra levels reach the last milestone at 50. The further level below must
    // not count it again.
    Events::DisPatchEvent("ProductionExtraLevelUp", {.ProductionID = 1, .UpCount = 30});
    EXPECT_TRUE(GameDataUtils.m_MilestoneAllComplete[1]);
    EXPECT_EQ(Line(1).Cost, cost);
    LevelUp(1, 1);
    EXPECT_EQ(GameDataUtils.m_CurrentMilestoneCount, 5);
}

TEST_F(ProductionOperationTest, TheLowestLineDecidesTheSharedMilestonesAndTheLastOneIsCelebrated) {
    // Leaves the last line out, so the lowest level among the lines still holds the shared
    // milestones back.
    for (int line = 0; line < kLineCount - 1; ++line) LevelUp(line, 10'000);
    EXPECT_FALSE(GameDataUtils.m_MilestoneData[kLineCount][0].ViewData[0].Complete);
    EXPECT_EQ(Line(0).FloorIndex, GameState::MaxFloorIndex - 1);
    EXPECT_NE(game.Top(), "UI_MaxMilestonePanel");

    LevelUp(kLineCount - 1, 10'000);
    EXPECT_EQ(GameDataUtils.m_CurrentMilestoneCount, 625);
    EXPECT_EQ(game.Top(), "UI_MaxMilestonePanel");
    game.Wait(0.5f);
    game.Tap("OK_Btn");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Visible("UI_MaxMilestonePanel"));
}

}  // namespace
