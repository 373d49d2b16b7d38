/*
 * Tests the wheel's draw by itself, with fixed numbers and by counting many draws, and then plays
 * the wheel's panel. The panel tests overwrite the prize table first, so that the outcome is known
 * or can be told from the amount paid.
 */
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "rewards/wheel/WheelPrizes.h"
#include "support/RewardGame.h"

namespace {

class PrizeWheel : public RewardGame {
protected:
    static NetWorkCDData& Record() { return GameDataUtils.m_NetWorkCDData.at("Turntable"); }

    /// The caption of the slot that stands highest.
    std::string UnderThePointer() const {
        const std::vector<Ref<Text>> captions = game.Require("TurntableReal")->GetAllInChildren<Text>();
        // The captions turn with the wheel, so the greatest world height marks the slot at the
        // top.
        return std::ranges::max(captions, {}, [](const Ref<Text>& text) { return text->GetNode()->WorldPosition().y; })
            ->GetText();
    }
};

TEST(WheelDraw, TakesTheFirstWeightAboveTheDrawAndTheLastAtTheTotal) {
    // The running totals are 2, 2, 5 and 10. A draw of 2 is not below the first total, and the
    // zero weight adds nothing, so it lands on index 2. A draw of 10 lies above no total and falls
    // to the last index.
    const std::array weights{2.0f, 0.0f, 3.0f, 5.0f};
    for (const auto& [draw, index] : {std::pair{0.0f, 0u}, {1.99f, 0u}, {2.0f, 2u}, {5.0f, 3u}, {10.0f, 3u}}) {
        EXPECT_EQ(WheelPrizes::PickByWeight(weights, draw), index) << draw;
    }
}

TEST_F(PrizeWheel, DrawsAKindByItsFirstRowAndTicketsOnlyWithCounselors) {
    // Crystal counts with the 1 of its first row and the 99 is ignored, so Crystal, Money and
    // Ticket share 1:1:2, or 25, 25 and 50 percent. Crystal's two rows split their quarter 1:3,
    // into 6.25 and 18.75. Without tickets the other shares double.
    GameDataUtils.m_TurntableData = {
        {"Crystal", 1, 1, 1}, {"Crystal", 99, 2, 3}, {"Money", 1, 3, 50}, {"Ticket", 2, 4, 1}};
    const auto expectShares = [](std::array<int, 4> percents) {
        std::array<int, 4> counts{};
        for (int i = 0; i < 10000; ++i) ++counts.at(WheelPrizes::LotteryData().Num - 1);
        // The margin of 250 in 10000 draws also absorbs the rounded percentages; a share of 0
        // allows no draw.
        for (size_t row = 0; row < counts.size(); ++row)
            EXPECT_NEAR(counts[row], percents[row] * 100, percents[row] ? 250 : 0) << row;
    };
    expectShares({6, 19, 25, 50});
    GameDataUtils.m_NewPlayerGuideData.UnlockCounselor = false;
    expectShares({12, 38, 50, 0});
    EXPECT_EQ(WheelPrizes::AsShown(GameDataUtils.m_TurntableData.back()).Type, "Money");
}

TEST_F(PrizeWheel, StopsOnWhatItPaidAndRestsAfterTheWindowsSpins) {
    // Each slot pays a different number of diamonds, so the amount won identifies the slot.
    for (int row = 0; TurntableData & prize : GameDataUtils.m_TurntableData) prize = {"Crystal", 1, ++row, 1};
    Press("Grid2/TurntableButton");
    // The bound is inclusive because the free spin comes on top of the spins that videos pay for.
    for (int spin = 0; spin <= Record().EachCDUseLimit; ++spin) {
        SCOPED_TRACE(spin);
        if (spin > 0) WatchVideo("WatchADSButton");
        const int before = GameDataUtils.m_CurrentDiamondNum;
        spin == 1 ? game.Tap(Vec2{100, 1800}) : game.Tap("WhirlButton");
        game.Wait(1);
        const int won = GameDataUtils.m_CurrentDiamondNum - before;
        EXPECT_GT(won, 0) << "paid as the spin starts";
        EXPECT_EQ(Record().DailyUseCount, spin) << "the first is free";

        // Closing while the wheel still turns must not lose the result, so the reward is awaited
        // afterwards.
        Press("UI_TurntablePanel/CloseButton");
        game.Until("BackButton", 5);
        game.Wait(0.5f);
        EXPECT_EQ(UnderThePointer(), std::to_string(won));
        EXPECT_EQ(game.TextOf("RewardText_1"), std::to_string(won));
        game.Tap("BackButton");
        game.Wait(3);
        // The reward panel only shows what was paid at the start; leaving it must not pay again.
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, before + won);
    }

    game.Restart();
    Press("Grid2/TurntableButton");
    EXPECT_TRUE(game.TextOf("WatchADSText").starts_with("00:29:"));
    WatchVideo("WatchADSButton");
    EXPECT_FALSE(game.Visible("WhirlButton"));
}

TEST_F(PrizeWheel, ATimeJumpIsUsedNowOrKept) {
    std::ranges::fill(GameDataUtils.m_TurntableData, TurntableData{"Money", 1, 2, 1});
    Press("Grid2/TurntableButton");
    game.Tap("WhirlButton");
    game.Until("LateButton", 6);
    game.Wait(0.5f);
    Press("LateButton");
    EXPECT_EQ(Held("TJ-2h"), 1);

    WatchVideo("WatchADSButton");
    game.Tap("WhirlButton");
    game.Until("UseButton", 6);
    game.Wait(0.5f);
    // The jump is held as soon as the pop-up stands, so putting it off changes nothing and using
    // it takes one away.
    EXPECT_EQ(Held("TJ-2h"), 2);
    Press("UseButton");
    EXPECT_EQ(Held("TJ-2h"), 1);
    EXPECT_EQ(game.Top(), "UI_GetTimeJumpAndMorePrestigePanel");
}

TEST_F(PrizeWheel, NamesATimeJumpWithItsNumberWhereTheLanguagePutsIt) {
    for (const auto& [language, name] :
         {std::pair{"EN", "2-hour time jump"}, {"JA", "2時間タイムジャンプ"}, {"ZH-CN", "2小时时间跳跃"}}) {
        Game().SetLanguage(language);
        Game().OpenTurntableRewardPanel(TurntableData{"Money", 1, 2, 1});
        game.Wait(0.5f);
        EXPECT_EQ(game.TextOf("RewardText_1"), name) << language;
        Game().CloseCurrentPanelNotAnim();
    }
}

}  // namespace
