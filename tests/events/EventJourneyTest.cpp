/*
 * Plays whole events as a player would: into the festival, through its missions and the pass, home
 * when it ends, and on to later worlds and the next month. The helpers are the stages of that
 * journey and leave their results in the global game state, so their order matters. The tests tell
 * apart what belongs to one event (score, missions, money, shops) and what outlives it (the pass
 * with its points, claims and premium track).
 */
#include "engine/core/Strings.h"
#include "events/missions/MissionController.h"
#include "events/missions/ScoreTrack.h"
#include "events/pass/BattlePass.h"
#include "state/DBManager.h"
#include "support/EventGame.h"
#include "support/Stages.h"

namespace {

constexpr int kDay = EventGame::kDay;
constexpr char kHome[] = "UI_MenuNavigation";

/// Through the event's button and its dialog, in or out.
void Travel(EventGame& game, int world) {
    game.Press("btn_OtherWorld");
    game.Tap("btn_ConFirm");
    // A failed ASSERT leaves only this helper, not the test that called it. The wait is needed
    // because the world changes some time after the tap.
    ASSERT_TRUE(game.WaitFor([world] { return GameDataUtils.CurrentWorld == world; }, 10));
    game.RunToHome();
    game.Wait(1);
}

void ExpectFreshWorld() {
    const GameState& state = GameDataUtils;
    EXPECT_EQ(state.playerScore, 0);
    for (const auto& [key, mission] : state.missionStateDict) EXPECT_FALSE(mission.isFinish) << key;
    EXPECT_EQ(state.m_LifetimeEarnings, 0);
    EXPECT_EQ(state.m_CurrentMoney, 0);
    EXPECT_EQ(GameController::TotalPrestige(), 0);
    for (const ProductionData& line : state.m_ProductionData) EXPECT_FALSE(line.Active || line.Auto) << line.ID;
    EXPECT_EQ(std::ranges::count(state.PlayerUpgradeData.HadBoughtVipUpgrade, true), 0);
    // Counts the unclaimed entries against the rewards there are, so a list that is too short
    // fails as well as one with a claim in it.
    EXPECT_EQ(std::ranges::count(state.missionSocreRewardStateList, false),
              std::ssize(state.missionScoreReward_List.data));
}

/// Ten seconds of opening, serving in and enlarging the three shops in view.
void RunTheShops(EventGame& game) {
    for (int second = 0; second < 10; ++second) {
        // From the last line to the first, so that the later shops get the first call on the
        // money.
        for (int line = 2; line >= 0; --line) {
            for (const char* button : {"LockMask/UnLockButton", "ClickMask", "Floor/LevelUpButton"}) {
                const std::string path = Strings::Format("Line{0}/{1}", line, button);
                // A button that cannot be tapped at the moment is passed over, not a failure; a
                // later second tries it again.
                if (game.CanTap(path)) game.Tap(path);
            }
        }
        game.Wait(1);
    }
}

void ClaimFinishedMissions(EventGame& game) {
    if (!game.Visible("MissionButton/Redpoint")) return;
    game.Press("MissionButton");
    for (int slot = 0; slot < MissionController::kSlots; ++slot) {
        // Presses for as long as the slot shows its red point, so that a finished mission which
        // follows the claimed one is taken too.
        const std::string button = Strings::Format("Mission{0}/AwardButton", slot);
        while (game.Visible(button + "/RedPoint")) game.Press(button);
    }
    game.Press("PanelInfo/CloseButton");
}

/// With no money but what the taps earn, up to the score track's first reward.
void PlayMissions(EventGame& game) {
    const MissionScoreReward gift = GameDataUtils.missionScoreReward_List.data.front();
    // Each round plays ten seconds, so thirty rounds are the five minutes allowed. It stops early
    // once the gift is unlocked.
    for (int round = 0; round < 30 && !ScoreTrack::IsUnlocked(gift); ++round) {
        RunTheShops(game);
        ClaimFinishedMissions(game);
    }
    ASSERT_TRUE(ScoreTrack::IsUnlocked(gift)) << "five minutes of play must reach it";

    // Read only now, as the missions claimed above may have changed it.
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Press("MissionButton");
    game.Press("Content/AwardButton");
    game.Press("btn_GetReward");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + gift.RewardNum);
    EXPECT_TRUE(game.Visible("Step0/claimedImg"));
    game.Press("PanelInfo/CloseButton");

    game.Press("BattlePassBtn");
    game.Press("btn_Go");
    // The pass's button must lead to the missions, whose ranking has to show the same score as the
    // state.
    EXPECT_EQ(game.Top(), "UI_MissionPanel_Mono");
    game.Press("Content/RankingButton");
    EXPECT_EQ(game.TextOf("PlayerInfoRoot/txt_Score"), std::to_string(GameDataUtils.playerScore));
    game.Press("btn_Close");
}

void ClaimFirstPassReward(EventGame& game) {
    const std::string prop = GameDataUtils.battlePassConfigs.front().freeRewardType;
    const int held = EventGame::PropCount(prop);
    game.Press("BattlePassBtn");
    game.Press("NormalReward1/btn_Normal");
    EXPECT_EQ(EventGame::PropCount(prop), held + 1);
    // Closes whatever the reward opened, so that the pass's own buttons can be pressed again.
    game.CloseDownTo("UI_BattlePass");
    // Buys the premium track, which the journey expects to find still open in the next world.
    game.Press("OpenMoreChestButton");
    game.Press("btn_Buy");
    game.Press("BtnClose");
}

TEST(EventJourney, FromTheFirstEventIntoTheNextWorldAndTheNextMonth) {
    EventGame game;
    game.Wait(1);
    Travel(game, 2);
    ASSERT_EQ(game.Top(), "UI_EventDescribePanel");
    game.Press("btnGo");
    ExpectFreshWorld();

    PlayMissions(game);
    ClaimFirstPassReward(game);
    // Kept for later: the new world sets the player's score to zero, but the pass must still hold
    // these points.
    const int score = GameDataUtils.playerScore;

    // Three days away take the player past the event's end, so the dialog about it waits at the
    // return.
    game.Away(3 * kDay);
    game.Wait(1);
    ASSERT_EQ(game.Top(), "UI_ActivityInTheEndPanel_Mono");
    game.Tap("SureButton");
    game.Until("btn_GetReward");
    game.RunToHome();
    game.Wait(1);
    ASSERT_EQ(GameDataUtils.CurrentWorld, 0);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Press("btn_GetReward");
    EXPECT_GT(GameDataUtils.m_CurrentDiamondNum, diamonds);
    game.CloseDownTo(kHome);

    game.Press("btn_OtherWorld");
    game.Tap("btn_ConFirm");
    // Long enough for a journey to have begun, had the tap been accepted.
    game.Wait(4);
    ASSERT_EQ(game.Top(), "UI_OtherWorldPanel") << "there is no way in during the cooldown";

    game.Restart(kDay);
    game.Wait(2);
    game.CloseDownTo(kHome);
    Travel(game, 3);
    game.CloseDownTo(kHome);
    ExpectFreshWorld();
    // The score moved into the pass as the world was cleared; ExpectFreshWorld has just found the
    // player's own at 0.
    EXPECT_EQ(GameDataUtils.userBattlePass.AllScore, static_cast<float>(score));
    EXPECT_TRUE(BattlePass::IsClaimed(BattlePass::Track::Free, 1));
    EXPECT_TRUE(GameDataUtils.userBattlePass.isUnlockAdvanced);

    // With the three days and the one before, this makes 30 days, so a new pass has begun: no
    // points, no claims and a locked premium track.
    game.Restart(26 * kDay);
    game.CloseDownTo(kHome);
    game.Press("BattlePassBtn");
    EXPECT_TRUE(game.TextOf("CurrentLevel").starts_with("0/"));
    EXPECT_TRUE(game.Visible("OpenMoreChestButton"));
    EXPECT_FALSE(BattlePass::IsClaimed(BattlePass::Track::Free, 1));
}

TEST(EventJourney, AWorldThatComesRoundAgainIsFresh) {
    EventGame game;
    game.EnterEvent();
    const BigInteger firstPrice = GameDataUtils.m_ProductionData[1].Price;
    // From here to the return home, the festival gets something of each kind to clear: opened
    // lines, money, a reset, lines opened after it, a score and a claimed reward.
    Stages::OpenLines(kLineCount, 50, true);
    GameController::ADDMoney(BigInteger::Pow(10, 24));
    Game().ReSetGame();
    game.Wait(6);
    Stages::OpenLines(kLineCount, 50, true);
    GameDataUtils.playerScore = 500;
    GameDataUtils.missionSocreRewardStateList.front() = true;
    game.GoToWorld(0);

    // The first round ends the event just played, and the others let the next two go by. Each is
    // three days and a minute to get past the end, then a day of cooldown.
    for (int event = 0; event < 3; ++event) {
        game.Away(3 * kDay + 60);
        game.Wait(0.5f);
        game.Away(kDay);
        game.Wait(1.5f);
    }
    ASSERT_EQ(GameDataUtils.m_CurrentActivityID, 2);
    game.CloseDownTo(kHome);
    game.EnterEvent();
    game.Wait(2);
    ExpectFreshWorld();
    // The price before any purchase; one left over from the 50 bought would differ.
    EXPECT_EQ(GameDataUtils.m_ProductionData[1].Price, firstPrice);

    EXPECT_EQ(GameDataUtils.userBattlePass.AllScore, 500.0f) << "the month's pass keeps the first event's points";
    GameDataUtils.playerScore = 30;
    // Adds this event's points to those carried over: 500 + 30.
    DBManager::LoadBattlePassScore();
    EXPECT_EQ(GameDataUtils.userBattlePass.AllScore, 530.0f);
    game.Restart(60);
    game.CloseDownTo(kHome);
    EXPECT_EQ(GameDataUtils.playerScore, 30);
    // Loading again after a restart must not count the 30 twice, which would give 560.
    EXPECT_EQ(GameDataUtils.userBattlePass.AllScore, 530.0f);
}

}  // namespace
