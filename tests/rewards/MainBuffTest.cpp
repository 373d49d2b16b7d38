#include "engine/ui/Slider.h"
#include "game/controller/GameController.h"
#include "support/RewardGame.h"

namespace {

class MainBuff : public RewardGame {
protected:
    static float SecondsLeft() { return GameDataUtils.m_buffNodeList.at(0).at("ADSBuffProfit").Duration; }
    static BigInteger Factor() { return GameDataUtils.m_AllMulDic.at("ADSBuffProfit").at(0); }
    float TimeBar() const { return game.Require("BuffInfo")->Find<Slider>("BuffSlider")->Value(); }
};

TEST_F(MainBuff, VideosStackTimeButNotTheFactor) {
    Press("MainBuffButton");
    EXPECT_EQ(TimeBar(), 0);
    game.Tap("WatchADSButton");
    game.Wait(1);
    game.Tap("CloseAd");
    game.Wait(4);
    EXPECT_EQ(SecondsLeft(), 0) << "a video that is cut short adds nothing";
    EXPECT_EQ(GameDataUtils.x3buffWatchAdsNum, 0);

    WatchVideo("WatchADSButton");
    // Each video adds 7200 seconds, so two give 14400 and fill the bar, while the factor stays at
    // 3 in millionths. The margins cover the time spent watching.
    EXPECT_NEAR(SecondsLeft(), 7200, 10);
    EXPECT_EQ(Factor(), BigInteger(3'000'000));
    WatchVideo("WatchADSButton");
    EXPECT_NEAR(SecondsLeft(), 14400, 20);
    EXPECT_EQ(Factor(), BigInteger(3'000'000));
    EXPECT_NEAR(TimeBar(), 1, 0.01);

    // The multiplier changes while the panel is open, and its banner must follow.
    Game().MainBuffMul = 4;
    game.Wait(1.1f);
    EXPECT_EQ(game.TextOf("UI_MainBuffPanel/BackGroup/BannerText"), "x4 profit is on!");
}

TEST_F(MainBuff, AGiftIsTakenOnceADay) {
    // Three videos reach the first gift but not the second; the one watched below makes the fourth
    // and brings Reward2 within reach.
    GameDataUtils.x3buffWatchAdsNum = 3;
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    Press("MainBuffButton");
    Press("Reward2/btn_Reward");
    EXPECT_EQ(game.Top(), "UI_MainBuffPanel") << "not reached yet";
    Press("Reward/btn_Reward");
    Press("BackGroup/BackButton");
    WatchVideo("WatchADSButton");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 5);

    game.Restart();
    Press("MainBuffButton");
    EXPECT_FALSE(game.Visible("Reward/img_CanGet"));
    EXPECT_TRUE(game.Visible("Reward2/img_CanGet"));

    // Zero puts the next day's start in the past, so coming back begins a new day.
    GameDataUtils.m_NextDayUniversalTime = 0;
    game.Away(1);
    game.Wait(2);
    EXPECT_FALSE(game.Visible("Reward2/img_CanGet")) << "a new day under the open panel";
}

}  // namespace
