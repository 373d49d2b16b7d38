/*
 * Checks the flying bonus: when it appears, what each kind pays and which dialog it opens. The
 * fixture makes the game predictable by stopping the managers and fixing the reward at 30 seconds
 * of income, and Catch then raises the weight of one kind, calls the bonus in and taps it. Earned
 * compares the money with the amount at the start, so a double payment shows up as a wrong sum.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/hub/MapRoot.h"

namespace {

struct FlyingBonus : testing::Test {
    static constexpr int kSeconds = 30;

    /// Only the bonus brings money: no line is run by a manager.
    static void Prepare() {
        for (ProductionData& line : GameDataUtils.m_ProductionData) line.Auto = false;
        // Equal minimum and maximum leave no chance in the reward, which lets the tests compare it
        // exactly.
        Odds() = {.ufoInterval = 20, .ufoRewardMin = kSeconds, .ufoRewardMax = kSeconds, .ufoVideoBouns = 5};
    }
    static UFOSolotData& Odds() { return GameDataUtils.m_UFOSolotData.at(0); }

    // The weight stays at 1 afterwards, so a test that catches a second kind has to set the first
    // back to 0.
    void Catch(float UFOSolotData::*kind) {
        Odds().*kind = 1;
        MapRoot::Instance()->UFOApper();
        ASSERT_TRUE(game.WaitFor([this] { return game.CanTap("ufoItem(Clone)/item"); }));
        game.Wait(2);
        game.Tap("ufoItem(Clone)/item");
        game.Wait(0.6f);
    }
    BigInteger Earned() const { return GameDataUtils.m_CurrentMoney - moneyBefore; }

    // Members are built in this order: the game must be running before the money and the reward
    // below are read from its state.
    HeadlessGame game{{.prepare = Prepare}};
    const BigInteger moneyBefore = GameDataUtils.m_CurrentMoney;
    const BigInteger reward = MapRoot::CaculateUFOReward(kSeconds);
};

TEST_F(FlyingBonus, APlainOnePaysAtOnceAndTheNextComesAnIntervalLater) {
    Catch(&UFOSolotData::ufoRegularSlot);
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Earned(), reward);
    // Catch has already waited 0.6 seconds after the tap, so this makes 19.6 of the interval of
    // 20. The next wait brings it to 21.1.
    game.Wait(19);
    EXPECT_FALSE(MapRoot::Instance()->ufoIsApper);
    game.Wait(1.5f);
    EXPECT_TRUE(MapRoot::Instance()->ufoIsApper);

    MapRoot::Instance()->RebirthResetUfoData();
    EXPECT_FALSE(MapRoot::Instance()->ufoIsApper);
}

TEST_F(FlyingBonus, TheVideoOfferPaysTheMultipleAndNothingMore) {
    Catch(&UFOSolotData::ufoVideoSlot);
    // The button is fetched before the video starts, so that it can still be clicked directly once
    // the video covers it.
    const auto close = game.Require("closePanelBtn")->Get<Button>();
    game.Tap("watchAdsBtn");
    close->Click();
    game.Wait(5);
    EXPECT_EQ(Earned(), reward * 5);
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

TEST_F(FlyingBonus, DecliningPaysThePlainRewardAndNothingMore) {
    Catch(&UFOSolotData::ufoVideoSlot);
    const auto watch = game.Require("watchAdsBtn")->Get<Button>();
    game.Tap("closePanelBtn");
    watch->Click();
    game.Wait(5);
    EXPECT_EQ(Earned(), reward);
}

TEST_F(FlyingBonus, TheSpecialOfferPaysHalfAnHourOnlyForAWholeVideo) {
    Catch(&UFOSolotData::ufoAngelSlot);
    game.Tap("BackGroup/Button");
    game.Until("CloseAd");
    // Closing the video early pays nothing, but the offer stays open and can be taken again below.
    game.Tap("CloseAd");
    game.Wait(2);
    EXPECT_EQ(Earned(), 0);

    game.Tap("BackGroup/Button");
    game.Wait(5);
    EXPECT_EQ(Earned(), MapRoot::CaculateBoosterReward(1800));
    EXPECT_EQ(game.Top(), "UI_MenuNavigation");
}

TEST_F(FlyingBonus, TheRatingAndTheShareOffersOpenTheirDialogs) {
    Catch(&UFOSolotData::ufoRateSlot);
    EXPECT_EQ(game.Top(), "UI_ScorePanel");
    Game().CloseCurrentPanel();
    game.Wait(1);

    Odds().ufoRateSlot = 0;
    Odds().ufoShareMaxAppear = 1;
    Catch(&UFOSolotData::ufoShareSlot);
    EXPECT_EQ(game.Top(), "UI_PlayerSharePanel");
    EXPECT_FALSE(Game().isContinueOpenShare);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(FlyingBonus, ItComesByItselfInAnEventWorldOnceALineIsOpen) {
    game.GoToWorld(2);
    game.Wait(1);
    Game().ClosePanel("UI_EventDescribePanel");
    game.Wait(1);
    // World 2 has its own entry of odds. Without the video kind, the tap below is expected to pay
    // at once.
    GameDataUtils.m_UFOSolotData.at(2).ufoVideoSlot = 0;
    game.Tap("Line0/LockMask/UnLockButton");
    ASSERT_TRUE(game.WaitFor([this] { return game.CanTap("ufoItem(Clone)/item"); }, 90));
    game.Wait(2);
    // Taken after the line was opened, so what that cost does not hide the gain.
    const BigInteger before = GameDataUtils.m_CurrentMoney;
    game.Tap("ufoItem(Clone)/item");
    EXPECT_GT(GameDataUtils.m_CurrentMoney, before);
}

TEST_F(FlyingBonus, IgnoredOffersComeBack) {
    Odds().ufoRegularSlot = 1;
    Odds().ufoShareMaxAppear = 1;
    // The count of other bonuses tips the choice: 3 still gives the normal kind and 4 the angel. A
    // pending share goes before both until its count reaches the maximum of 1.
    GameDataUtils.ufoOtherNum = 3;
    EXPECT_EQ(UIFixedUIMain::CountRewardSlot(), "normal");
    GameDataUtils.ufoOtherNum = 4;
    EXPECT_EQ(UIFixedUIMain::CountRewardSlot(), "angel");
    Game().isContinueOpenShare = true;
    EXPECT_EQ(UIFixedUIMain::CountRewardSlot(), "share");
    GameDataUtils.TotalUfoShareCount = 1;
    EXPECT_EQ(UIFixedUIMain::CountRewardSlot(), "angel");
}

}  // namespace
