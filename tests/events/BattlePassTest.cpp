/*
 * Checks the monthly pass from its points to its rewards, partly through the dialog and partly by
 * direct calls. Points reach the pass through a saved preference that DBManager loads, and its
 * level, claims and countdown follow from there. The results are read from the global game state,
 * so each test begins with an EventGame of its own. Claims have to hold through a crash, a restart
 * and a change of world.
 */
#include "events/pass/BattlePass.h"

#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "state/DBManager.h"
#include "support/EventGame.h"

namespace {

using BattlePass::Track;

constexpr char kPass[] = "UI_BattlePass";

void SetPoints(int points) {
    Preferences::SetInt("ActivityScore2", points);
    // Writing the preference is not enough: the pass sees the points only once they are loaded.
    DBManager::LoadBattlePassScore();
}

// Levels count from 1 and the configs from 0, so level 1 reads entry 0.
int PointsFor(int level) { return static_cast<int>(GameDataUtils.battlePassConfigs.at(level - 1).expNeed); }

TEST(MonthlyPass, ShowsTheLevelThatThePointsReach) {
    EventGame game;
    const int first = PointsFor(1);
    const int top = PointsFor(20);
    // The gauge reads "points/needed | level | next level".
    struct Case {
        int points;
        std::string gauge;
        float fill;
    };
    // The text shows total points, but the bar starts afresh at each level: exactly enough for
    // level 1 fills 0 of the way to 2. Beyond the top, both levels stay at 20 and the bar is full.
    // The half needs an even number of points, as it is an integer division.
    for (const Case& at : {Case{first / 2, Strings::Format("{0}/{1} | 0 | 1", first / 2, first), 0.5f},
                           Case{first, Strings::Format("{0}/{1} | 1 | 2", first, PointsFor(2)), 0},
                           Case{top + 1, Strings::Format("{0}/{1} | 20 | 20", top + 1, top), 1}}) {
        SetPoints(at.points);
        game.Press("BattlePassBtn");
        EXPECT_EQ(game.TextOf("CurrentLevel"), at.gauge);
        EXPECT_FLOAT_EQ(game.Require("CurrentLevel")->Find<Image>("img_TopBarFill")->FillAmount(), at.fill);
        game.Press("BtnClose");
    }
}

TEST(MonthlyPass, EveryLevelGrantsWhatItsCellShows) {
    EventGame game;
    SetPoints(PointsFor(20));
    BattlePass::Refresh();
    GameDataUtils.userBattlePass.isUnlockAdvanced = true;
    // The amount owned now, wherever that item is kept: diamonds and the multiplier have fields of
    // their own, the rest are props.
    const auto held = [](const std::string& item) {
        if (item == "Diamond") return GameDataUtils.m_CurrentDiamondNum;
        return item == "Multiplier" ? GameDataUtils.battlePassMultiple : EventGame::PropCount(item);
    };
    for (int level = 1; level <= 20; ++level) {
        EXPECT_EQ(BattlePass::Rewards(Track::Free, level).empty(), level % 2 == 0);
        for (const Track track : {Track::Free, Track::Premium}) {
            std::map<std::string, int> expected;
            for (const BattlePass::Reward& reward : BattlePass::Rewards(track, level)) {
                // emplace keeps an entry that exists, so two rewards of the same item add up on
                // one starting amount: 5 held, with 2 and 3 granted, makes 10.
                expected.emplace(reward.itemID, held(reward.itemID));
                // A time jump is granted as one item, whatever its count says.
                expected[reward.itemID] += reward.IsTimeJump() ? 1 : reward.count;
            }
            BattlePass::Claim(track, level);
            // The second claim must change nothing; a double grant would show in the amounts
            // below.
            BattlePass::Claim(track, level);
            for (const auto& [item, count] : expected) EXPECT_EQ(held(item), count) << item << " at level " << level;
        }
    }
    EXPECT_FALSE(BattlePass::FirstWaitingLevel());
}

TEST(MonthlyPass, APremiumRewardNeedsTheTrackAndSurvivesACrashWithItsMark) {
    EventGame game;
    SetPoints(PointsFor(1));
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Press("BattlePassBtn");
    // Level 1 is reached but the premium track is still locked, so no diamonds come.
    game.Press("PayReward1/btn_Reward");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds);

    game.Press("OpenMoreChestButton");
    game.Press("btn_Buy");
    EXPECT_FALSE(game.Visible("OpenMoreChestButton"));
    // The points reach only level 1, so this press opens no reward and the pass stays on top.
    game.Press("PayReward2/btn_Reward");
    EXPECT_EQ(game.Top(), kPass);
    game.Press("PayReward1/btn_Reward");
    // Nothing between the claim and the crash asks for a save. The mark and both rewards must be
    // there together, or the reward could be lost or claimed twice.
    game.RestartAfterCrash();
    EXPECT_TRUE(BattlePass::IsClaimed(Track::Premium, 1));
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + GameDataUtils.battlePassConfigs[0].payRewardNum1);
    EXPECT_EQ(GameDataUtils.battlePassMultiple, GameDataUtils.battlePassConfigs[0].payRewardNum2);
}

// The pass's points are earned in a festival and count in the main world, whose lines pay what its booster header
// shows.
TEST(MonthlyPass, AMultipleClaimedInAFestivalPaysOnTheMainWorldsLines) {
    EventGame game;
    const auto expectShopFactor = [](int64_t multiple, const char* where) {
        for (int line = 0; line < kLineCount; ++line) {
            const BigInteger& stored = GameDataUtils.m_AllMulDic.at("ShopProfit").at(line);
            // The factors are stored in millionths, so a multiple of 7 is 7,000,000. A stored
            // value of 1 or less counts as a factor of one.
            EXPECT_EQ(stored > 1 ? stored : BigInteger(1'000'000), multiple * 1'000'000) << where << ", line " << line;
        }
    };
    // Read before the festival is entered, because the same field holds that world's own number
    // afterwards.
    const int points = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
    game.EnterEvent();
    const int festivalPoints = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
    Game().GetMultipleReward(5);
    Game().GetDiamondAndMultipleReward(30, 2);
    // The festival's lines do not change: the 5 and the 2 wait for the main world, where they add
    // 7.
    expectShopFactor(festivalPoints, "in the festival");

    game.GoToWorld(0);
    EXPECT_EQ(PermanentMultiplier::Total(), points + 7);
    expectShopFactor(points + 7, "back home");
    game.Restart();
    expectShopFactor(points + 7, "after a restart");
    game.GoToWorld(1);
    expectShopFactor(GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum, "underground");
}

TEST(MonthlyPass, KeepsPointsThatWereEarnedBeforeItWasFirstOpened) {
    EventGame game;
    game.PlayEvent(PointsFor(3));
    // A claim under the older key. Opening the pass turns it into a claim of free level 1 and
    // removes the key.
    Preferences::SetInt("NormalRewardItem1", 1);
    game.Press("BattlePassBtn");
    EXPECT_EQ(GameDataUtils.currentBattlePassLv, 3);
    EXPECT_TRUE(BattlePass::IsClaimed(Track::Free, 1)) << "claimed in an older version";
    EXPECT_FALSE(Preferences::HasKey("NormalRewardItem1"));
    EXPECT_TRUE(game.Visible("NormalReward2/redPoint"));
}

TEST(MonthlyPass, CountsDownFromTheClockAtEveryOpening) {
    EventGame game;
    game.Press("BattlePassBtn");
    EXPECT_TRUE(game.TextOf("txt_CountDown").starts_with("Time left: 710:59:"));
    game.Press("BtnClose");
    // Ten hours off the clock must show as ten hours off the countdown, so the time is worked out
    // again when the pass opens.
    Clock::Advance(10 * EventGame::kHour);
    game.Press("BattlePassBtn");
    const std::string shown = game.TextOf("txt_CountDown");
    EXPECT_TRUE(shown.starts_with("Time left: 700:59:")) << shown;
    game.Wait(1.5f);
    EXPECT_NE(game.TextOf("txt_CountDown"), shown);
    game.Press("BtnClose");
    // 59 minutes less 55 leaves 4, which tests the leading zero.
    Clock::Advance(55 * 60);
    game.Press("BattlePassBtn");
    EXPECT_TRUE(game.TextOf("txt_CountDown").starts_with("Time left: 700:04:")) << "minutes have two digits";
}

}  // namespace
