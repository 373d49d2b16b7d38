/*
 * Checks how the hub hands out consumables, equipment and chest contents. The fixture starts the
 * game and empties both lists of owned items, so the tests can count entries and use fixed
 * positions. Adding, levelling and opening chests all write to GameDataUtils, where the results
 * are read.
 */
#include <gtest/gtest.h>

#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

struct Props : testing::Test {
    Props() {
        GameDataUtils.ConsumablePropsDir.clear();
        GameDataUtils.PermanentPropsList.clear();
    }

    HeadlessGame game;
    MapRoot& hub = *MapRoot::Instance();
};

TEST_F(Props, ANewConsumableGoesFirstAndCountsFromZero) {
    // The second kind goes in front of the first. The repeated TJ-1h makes no new entry but raises
    // its count from 0 to 1.
    for (const char* id : {"TJ-1h", "TJ-2h", "TJ-1h"}) MapRoot::AddDefineProps(PropsType::Consumable, id);
    const auto& owned = GameDataUtils.ConsumablePropsDir;
    ASSERT_EQ(owned.size(), 2u);
    EXPECT_EQ(owned[0].StrId, "TJ-2h");
    EXPECT_EQ(owned[0].CurrentNumb, 0);
    EXPECT_EQ(owned[1].CurrentNumb, 1);
}

TEST_F(Props, AnEquippedDiscountLevelsUpButNeverToAHundredPercent) {
    GameDataUtils.PropsConfigsDir["Till"] = {
        .StrId = "Till", .BuffType = "ReducePrice", .BuffPower = 25, .BuffTarget = 3, .BuffPowerIndex = 2};
    for (int piece = 0; piece < 10; ++piece) MapRoot::AddDefineProps(PropsType::Permanent, "Till");
    const PermanentProps& asset = GameDataUtils.PermanentPropsList.at(0);
    // This is a copy, so levelling up has to bring it up to date along with the owned entry.
    GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList.at(0) = asset;
    hub.AddDefineBuff("EquipDiscount", asset.CurrentBuffPower, 2, -1, false, false);
    // The multiplier counts in millionths: 25 percent off leaves 750,000.
    EXPECT_EQ(GameDataUtils.m_AllMulDic.at("EquipDiscount")[2], 750'000);

    EXPECT_TRUE(hub.AssetsLevelUp(asset));
    // The 7 pieces left would cover the 4 needed, so it is not a lack of pieces that stops the
    // second step.
    EXPECT_FALSE(hub.AssetsLevelUp(asset));
    EXPECT_EQ(asset.CurrentLevel, 2);
    EXPECT_EQ(asset.CurrentNumb, 7);
    EXPECT_EQ(asset.CurrentNeedPice, 4);
    EXPECT_EQ(GameDataUtils.m_BoosterSaveData.EquipPermanentPropsList[0].CurrentLevel, 2);
    EXPECT_EQ(GameDataUtils.m_AllMulDic.at("EquipDiscount")[2], 500'000);
}

TEST_F(Props, OnlyTheGuidesChestIsSureToHoldEquipment) {
    ChestArguments& odds = GameDataUtils.ChestArgumentsInfo;
    odds.SpecialEpicChance = odds.SpecialRareChance = 0;
    odds.SpecialCommonChance = 100;
    const auto plain = hub.OpenChestGetReward("Deluxe");
    ASSERT_EQ(std::ssize(plain), odds.SpecialItemCount);
    EXPECT_EQ(plain.back().Rarity, "Common");
    EXPECT_TRUE(GameDataUtils.PermanentPropsList.empty());

    // The odds still say common for certain, so the epic item below can come only from this step
    // of the guide.
    GameDataUtils.GuideProgress(GuideType::chest).StepIndex = 1;
    EXPECT_EQ(hub.OpenChestGetReward("Deluxe").back().Rarity, "Epic");
    EXPECT_EQ(GameDataUtils.PermanentPropsList.size(), 1u);
}

}  // namespace
