/*
 * Checks how event missions are drawn, progress, expire, pay and are refreshed, and how the score
 * track hands out its rewards. Most tests use a fixture that swaps the shipped tables for small
 * ones; Resume then writes saved states into GameDataUtils and lets Init build the held missions
 * from them. After that a test moves the economy through GameController or an event and reads the
 * result from the held states or from the panel. Score, tables and purchases that affect the draw
 * have to be set before Resume, since it draws at once.
 */
#include "engine/ui/Slider.h"
#include "events/missions/MissionController.h"
#include "events/missions/ScoreTrack.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "rewards/boosters/PermanentMultiplier.h"
#include "support/EventGame.h"
#include "support/Stages.h"

namespace {

namespace Quest = MissionQuestType;
using MissionType::Normal;
using MissionType::Pay;
using MissionType::Special;

constexpr char kPanel[] = "UI_MissionPanel_Mono";
constexpr int kSecondTier = 100;
constexpr int kLastTier = 500;

MissionController& Missions() { return MissionController::instance(); }
// Returns the live state, so tests can write through it. The reference belongs to the mission now
// in the slot; take a new one after a replacement. A slot that isn't held throws.
MissionState& StateIn(int slot) { return *MissionController::StateOf(Missions().currentMissionList.at(slot)); }

/// The held missions' keys, which the saved states must match one for one.
std::vector<std::string> Held() {
    std::vector<std::string> held;
    std::vector<std::string> saved;
    for (const JsonData_Mission& mission : Missions().currentMissionList)
        held.push_back(MissionController::KeyOf(mission));
    for (const auto& [key, state] : GameDataUtils.missionStateDict) saved.push_back(key);
    // Compares in order, so the saved states must also follow the order of the slots. A mismatch
    // fails the test but still returns the keys.
    EXPECT_EQ(saved, held);
    return held;
}

/// An event world whose tables are small: missions 1-4, 11-14 and 21-24 are the three tiers of each kind, and each
/// pays 10 points and 3 diamonds for earning 5,000.
class EventMissions : public testing::Test {
protected:
    // Entering the event draws from the shipped tables, so the small ones take effect from the
    // next draw, normally through Resume. The zeroed clock keeps specials away, as they need more
    // than 1,800 seconds.
    EventMissions() {
        game.EnterEvent();
        GameDataUtils.JsonData_Mission_Normal_List = Table(Normal);
        GameDataUtils.JsonData_Mission_Special_List = Table(Special);
        GameDataUtils.JsonData_Mission_Pay_List = Table(Pay);
        GameDataUtils.specialAppearTime = 0;
    }

    static JsonData_Mission_List Table(const char* kind) {
        JsonData_Mission_List table;
        for (const auto& [first, score] : {std::pair{1, 0}, {11, kSecondTier}, {21, kLastTier}}) {
            for (int id = first; id < first + 4; ++id) {
                // The 5 and 6 set the goal to 5 followed by six zeros. The game counts money in
                // thousandths of what it shows, so 5,000,000 appears as 5,000. The kinds share
                // their ids, which is why a key joins both, as in 13Normal.
                table.data.push_back({id, score, Quest::claimCash, 0, 5, 6, 10, "crystal", 3, 0, 60, kind});
            }
        }
        return table;
    }

    // Stands in for loading a save: the states go in slot order, and Init keeps, replaces or adds
    // missions until the set is complete. Score, refresh count and money stay as they were.
    static void Resume(const std::vector<MissionState>& saved) {
        GameDataUtils.missionStateDict.clear();
        for (const MissionState& state : saved) GameDataUtils.missionStateDict.emplace(state.Key(), state);
        Missions().Init();
    }

    static MissionState Saved(int id, const char* kind, int progress = 0, int64_t remainTime = 60) {
        return {id, progress, false, kind, remainTime};
    }

    static void Replace(int slot) {
        // Copies the mission, since a reference into the list would not outlive its removal. The
        // successor is expected in the same slot, and removal by itself pays nothing.
        const JsonData_Mission mission = Missions().currentMissionList.at(slot);
        Missions().RemoveSingleMission(mission.questId, mission.missionType);
    }

    EventGame game;
    const BigInteger kGoal = 5'000'000;
};

TEST_F(EventMissions, TheScorePicksTheTierButNeverTheLast) {
    // Pairs a score with the first id of the tier it should draw from. The boundary counts as
    // reached: 99 still gives the first tier, 100 the second.
    for (const auto& [score, first] : {std::pair{-1, 1}, {99, 1}, {kSecondTier, 11}, {kLastTier, 11}, {9999, 11}}) {
        GameDataUtils.playerScore = score;
        Resume({});
        for (int turn = 0; turn < 20; ++turn) {
            const std::vector<std::string> before = Held();
            // Goes round the slots. With four normal missions in a tier and three held, just one
            // is free, so a draw that ignored the held ones would soon repeat.
            Replace(turn % 4);
            const JsonData_Mission& drawn = Missions().currentMissionList.at(turn % 4);
            // Integer division names the tier: 1 to 4 give 0, and 11 to 14 give 1.
            EXPECT_EQ(drawn.questId / 10, first / 10) << score;
            EXPECT_EQ(drawn.missionType, turn % 4 == 3 ? Pay : Normal);
            EXPECT_EQ(std::ranges::count(before, MissionController::KeyOf(drawn)), 0);
        }
    }
}

TEST_F(EventMissions, EachQuestFollowsItsOwnPartOfTheEconomy) {
    GameController::ADDMoney(1'000'000);
    GameController::ADDPrestige(700);
    Game().OpenUIUpgradePanel("vip", false);
    const int wage = GameDataUtils.VipUpgradeDataInfoList.front().Price.ToInt();
    const struct {
        const char* quest;
        int target;
        std::function<void()> act;
        int progress;
    } cases[] = {
        {Quest::stockCash, 0, [] {}, 1'000'000},
        {Quest::stockCash, 0, [] { GameController::SubMoney(100); }, 999'900},
        {Quest::claimCash, 0, [] { GameController::ADDMoney(130), GameController::SubMoney(30); }, 130},
        {Quest::spendCash, 0, [] { GameController::ADDMoney(40), GameController::SubMoney(25); }, 25},
        {Quest::claimFame, 0, [] { GameController::ADDPrestige(50), GameController::ADDExtraPrestige(9); }, 50},
        {Quest::stockFame, 0, [] { GameController::SubPrestige(150); }, 600},
        {Quest::productionLevel, 1, [] { Events::DisPatchEvent("UnLockProduction", {.ProductionID = 1}); }, 1},
        {Quest::productionUpgrade, 1,
         [] { Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 1, .UpCount = 4}); }, 4},
        {Quest::productionUpgrade, 2,
         [] { Events::DisPatchEvent("ProductionLevelUp", {.ProductionID = 1, .UpCount = 4}); }, 0},
        {Quest::productionLevel, 1, [] {}, 9},
        {Quest::managerUpgrade, 0, [] { Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = 0}); }, 1},
        {Quest::stockCash, 0, [] {}, 1'000'015 - wage},
    };
    for (const auto& [quest, target, act, progress] : cases) {
        // Changes each normal row, because which of them lands in slot 0 is random.
        for (JsonData_Mission& row : GameDataUtils.JsonData_Mission_Normal_List.data) {
            row.questType = quest;
            row.questTarget = target;
        }
        Resume({});
        act();
        EXPECT_EQ(StateIn(0).progress, progress) << quest;
    }
}

TEST_F(EventMissions, FinishesAtItsGoalWhileTheEventRuns) {
    Resume({});
    GameController::ADDMoney(kGoal - 1);
    // While the event is off, even money that would reach the goal finishes nothing. The next unit
    // earned after it resumes does.
    EventGame::Schedule().isInActivity = false;
    GameController::ADDMoney(1);
    EXPECT_FALSE(game.Visible("MissionButton/Redpoint"));

    EventGame::Schedule().isInActivity = true;
    GameController::ADDMoney(1);
    EXPECT_TRUE(game.Visible("MissionButton/Redpoint"));
    // A refresh also drops finished missions that were not claimed, and the red dot goes with
    // them.
    Missions().RefreshAllMission();
    EXPECT_FALSE(game.Visible("MissionButton/Redpoint"));
}

// A save while the welcome-back money waits in its dialog writes it as paid, and so as counted by the missions that
// count money earned, or a kill would keep the one without the other.
TEST_F(EventMissions, ASaveOnTheWelcomeBackDialogCountsItsMoneyAsEarned) {
    // Puts the goal out of reach, so the mission stays in its slot and its progress can be
    // compared after the restart.
    for (JsonData_Mission& row : GameDataUtils.JsonData_Mission_Normal_List.data) row.finishIndex = 30;
    Resume({});
    Stages::OpenLines(2, 10, true);
    game.Away(EventGame::kHour);
    game.Until("BG_offline/Close", 5);
    const BigInteger owed = Game().WhatIsStillOwed().money;
    // Without money owed, the two bounds at the end would leave no room for any value.
    ASSERT_GT(owed, 0);
    const BigInteger before = StateIn(0).progress;
    game.Wait(61);  // the minute's save
    ASSERT_TRUE(game.Visible("BG_offline/Close"));

    game.RestartAfterCrash(10);
    game.EnterEvent();
    EXPECT_GE(StateIn(0).progress, before + owed);
    // The tenth leaves room for what the automatic lines earn meanwhile. Counting the money twice
    // would add the whole sum again and exceed it.
    EXPECT_LT(StateIn(0).progress, before + owed + owed / 10);
}

// The festival's welcome-back money that waits under a panel, and what a pop-up there still owes, stay with the
// festival at a world change: its missions count the money once, and the shared tickets arrive in the next world.
TEST_F(EventMissions, AWorldChangeCountsTheWelcomeBackMoneyThatWaitsOnce) {
    for (JsonData_Mission& row : GameDataUtils.JsonData_Mission_Normal_List.data) row.finishIndex = 30;
    Resume({});
    Stages::OpenLines(2, 10, true);
    // The open settings panel holds the welcome-back dialog back, so its money is still waiting
    // when the world changes.
    Game().OpenSettingPanel();
    game.Wait(1);
    game.Away(EventGame::kHour);
    ASSERT_TRUE(game.WaitFor([] { return Game().GetIsInUIHomeOpenOffline(); }, 5));
    // Ties the four tickets to the settings panel as a debt, to be settled when the world change
    // takes that panel away.
    Game().OweUntilClaimed(game.Require("UI_SettingPanel")->Get<Component>(), {.tickets = 4});
    const BigInteger owed = Game().WhatIsStillOwed().money;
    const BigInteger progress = StateIn(0).progress;
    const BigInteger money = GameDataUtils.m_CurrentMoney;
    const int tickets = GameDataUtils.m_CurrentGoldTicket;

    // Tickets are shared between worlds and so show at once. The money belongs to the festival and
    // is checked after returning there.
    game.GoToWorld(0);
    EXPECT_EQ(GameDataUtils.m_CurrentGoldTicket, tickets + 4);
    game.EnterEvent();
    EXPECT_GE(StateIn(0).progress, progress + owed);
    EXPECT_LT(StateIn(0).progress, progress + owed + owed / 10) << "once";
    EXPECT_GE(GameDataUtils.m_CurrentMoney, money + owed);
    EXPECT_LT(GameDataUtils.m_CurrentMoney, money + owed + owed / 10) << "once";
}

TEST_F(EventMissions, ThePanelTellsTheTimeLeftAndThenThatTheEventIsOver) {
    Resume({});
    game.Press("MissionButton");
    game.Wait(1.1f);
    // Some of the three days has already passed, so two whole days are left.
    EXPECT_TRUE(game.TextOf("PanelInfo/RemainTimeText").starts_with("Ends in 2D "))
        << game.TextOf("PanelInfo/RemainTimeText");
    game.Away(3 * EventGame::kDay);
    game.Wait(1.1f);
    ASSERT_EQ(game.Top(), "UI_ActivityInTheEndPanel_Mono");
    EXPECT_EQ(game.TextOf("PanelInfo/RemainTimeText"), "That's a wrap!");
}

TEST_F(EventMissions, AReloadReplacesOutgrownMissionsInTheirSlotsAndRepeatsNone) {
    GameDataUtils.playerScore = kSecondTier;
    for (int round = 0; round < 20; ++round) {
        // At this score the tier is 11 to 14. Missions 11 and 12 stay with their progress, so slot
        // 0 can only become 13 or 14, starting from zero; the outgrown pay mission is replaced as
        // well.
        Resume({Saved(1, Normal, 5), Saved(11, Normal, 6), Saved(12, Normal, 7), Saved(2, Pay, 8)});
        const std::vector<std::string> held = Held();
        ASSERT_EQ(held.size(), 4u);
        EXPECT_TRUE(held[0] == "13Normal" || held[0] == "14Normal") << held[0];
        EXPECT_EQ(StateIn(0).progress, 0);
        EXPECT_EQ(StateIn(1).progress, 6);
        EXPECT_EQ(StateIn(2).progress, 7);
        EXPECT_GT(StateIn(3).ID, 10);
    }
}

TEST_F(EventMissions, AFinishedMissionOutlastsItsTierUntilItIsClaimed) {
    GameDataUtils.playerScore = kSecondTier;
    MissionState finished = Saved(2, Normal, 5'000'000);
    finished.isFinish = true;
    // Mission 2 stays because it is finished, while 3, equally outgrown, gives way to 12, 13 or
    // 14, since 11 is held already.
    Resume({finished, Saved(3, Normal), Saved(11, Normal)});
    ASSERT_EQ(Held().size(), 4u);
    EXPECT_EQ(StateIn(0).ID, 2);
    EXPECT_TRUE(StateIn(0).isFinish);
    EXPECT_GT(StateIn(1).ID, 11);
    EXPECT_EQ(StateIn(2).ID, 11);

    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Press("MissionButton");
    game.Press("Mission0/AwardButton");
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 3);
    EXPECT_EQ(GameDataUtils.playerScore, kSecondTier + 10);
    // The claim frees the slot for the current tier, and 11 is still held further down.
    EXPECT_GT(StateIn(0).ID, 11);
}

TEST_F(EventMissions, ADamagedSaveStillGivesAFullAndSoundSet) {
    // In turn: unknown ids and kinds, two pay missions with a negative progress, three specials,
    // and more missions than there are slots. Each must become four missions, with the pay mission
    // last and at most one special.
    const std::vector<MissionState> saves[] = {
        {Saved(999, Normal), Saved(-1, Special), Saved(1, "Bogus"), Saved(0, ""), Saved(77, Pay)},
        {Saved(1, Pay), Saved(2, Pay), Saved(1, Normal, -5)},
        {Saved(1, Special), Saved(2, Special), Saved(3, Special)},
        {Saved(1, Normal), Saved(2, Normal), Saved(3, Normal), Saved(4, Normal), Saved(1, Special), Saved(1, Pay)},
    };
    for (const std::vector<MissionState>& saved : saves) {
        Resume(saved);
        ASSERT_EQ(Held().size(), 4u);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(StateIn(slot).missionType == Pay, slot == 3);
            EXPECT_TRUE(StateIn(slot).ID >= 1 && StateIn(slot).ID <= 4);
            EXPECT_EQ(StateIn(slot).progress, 0);
        }
        EXPECT_LE(std::ranges::count(Missions().currentMissionList, Special, &JsonData_Mission::missionType), 1);
        // Opening the panel makes it draw the repaired set.
        game.Press("MissionButton");
        game.Press("PanelInfo/CloseButton");
    }
}

TEST_F(EventMissions, ASpecialComesAfterHalfAnHourAndOneAtATime) {
    const auto specialsIn = [](int draws, int clock) {
        int specials = 0;
        for (int draw = 0; draw < draws; ++draw) {
            // Set again before each draw, because a special that appears resets the clock to zero.
            GameDataUtils.specialAppearTime = clock;
            const bool wasSpecial = StateIn(0).missionType == Special;
            Replace(0);
            if (StateIn(0).missionType != Special) continue;
            // A special is never followed directly by another in its slot.
            EXPECT_FALSE(wasSpecial);
            EXPECT_EQ(GameDataUtils.specialAppearTime, 0);
            ++specials;
        }
        return specials;
    };
    Resume({});
    EXPECT_EQ(specialsIn(60, 1800), 0);
    // The limit is exclusive: 1,800 seconds bring none, 1,801 about a quarter. As no special
    // follows a special, this fits a chance of one third on the other draws: a share of 1/4 equals
    // 1/3 of the remaining 3/4. The tolerance of 30 is over three standard deviations.
    EXPECT_NEAR(specialsIn(400, 1801), 100, 30);
    // A special in slot 1 keeps further ones out of slot 0, however long the clock has run.
    Resume({Saved(1, Normal), Saved(1, Special)});
    EXPECT_EQ(specialsIn(60, 1801), 0);
}

TEST_F(EventMissions, ASpecialCountsDownAndCanThenBeRemovedOrStillBeFinished) {
    // 90,061 seconds are 25 hours, 1 minute and 1 second. The text doesn't turn hours into days
    // and drops the seconds.
    Resume({Saved(1, Special, 0, 90'061)});
    game.Press("MissionButton");
    EXPECT_EQ(game.TextOf("Mission0/RemainTimeText"), "25H:1M");
    StateIn(0).remainTime = 2;
    game.Wait(3);
    EXPECT_EQ(game.TextOf("Mission0/AwardButton"), "Remove");
    // Time has run out, but the mission is still held, so reaching the goal turns removal into a
    // claim worth 10 points.
    GameController::ADDMoney(kGoal);
    game.Wait(0.6f);
    game.Press("Mission0/AwardButton");
    EXPECT_EQ(GameDataUtils.playerScore, 10);
    game.Press("PanelInfo/CloseButton");

    Resume({Saved(1, Special)});
    game.Away(90);
    game.CloseDownTo(EventGame::kHome);
    // The 90 seconds away count towards the next special, on top of about 6 seconds of play.
    EXPECT_NEAR(GameDataUtils.specialAppearTime, 96, 2);
    game.Press("MissionButton");
    game.Press("Mission0/AwardButton");
    EXPECT_EQ(StateIn(0).missionType, Normal);
    // Removing an expired mission pays nothing, so the score is still that of the earlier claim.
    EXPECT_EQ(GameDataUtils.playerScore, 10);
}

TEST_F(EventMissions, EveryRowPaysItsOwnMissionOnceAndIsSettledBeforeItsFlashEnds) {
    Resume({});
    GameController::ADDMoney(kGoal);
    const int diamonds = GameDataUtils.m_CurrentDiamondNum;
    game.Press("MissionButton");
    for (const int slot : {3, 0, 1, 2}) {
        const std::string button = fmt::format("Mission{}/AwardButton", slot);
        game.Tap(button);
        // The tap has already put the unfinished successor into the slot, while the flash still
        // keeps the panel from closing. Further presses therefore find nothing to pay.
        EXPECT_FALSE(StateIn(slot).isFinish);
        EXPECT_FALSE(game.CanTap("PanelInfo/CloseButton"));
        game.Press(button);
        game.Press(button);
    }
    // Four missions of 3 diamonds and 10 points each give 12 and 40.
    EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamonds + 12);
    EXPECT_EQ(game.TextOf("CurrentScore"), "40 points");
    EXPECT_EQ(game.TextOf("Mission3/Slider"), "0/5,000");
    EXPECT_EQ(game.Top(), kPanel);
}

TEST_F(EventMissions, TheFourthRowOffersTheSeniorLineUntilItIsOwned) {
    // Set before Resume, because without the senior line Init leaves out the pay mission and holds
    // just three.
    GameDataUtils.isPurchaseSeniorProductionLine = false;
    Resume({});
    EXPECT_EQ(Held().size(), 3u);
    game.Press("MissionButton");
    game.Press("Mission3/Mask/BugBtn");
    game.Press("DollarButton");
    EXPECT_EQ(StateIn(3).missionType, Pay);
    EXPECT_FALSE(game.Visible("Mission3/Mask"));
}

TEST_F(EventMissions, ARefreshIsFreeThenCostsAVideoAndThenDiamonds) {
    Resume({});
    game.Press("MissionButton");
    // The number of earlier refreshes sets the price: at 0 it is free, at 4 it takes a video, and
    // at 5 it takes 20 diamonds, from 30 to 10. At 7, 19 diamonds are too few and nothing changes.
    const struct {
        int count, diamonds;
        bool showsVideo, refreshes;
        int diamondsLeft;
    } cases[] = {
        {0, 30, false, true, 30}, {4, 30, true, true, 30}, {5, 30, false, true, 10}, {7, 19, false, false, 19}};
    for (const auto& [count, diamonds, showsVideo, refreshes, diamondsLeft] : cases) {
        GameDataUtils.refreshCount = count;
        GameDataUtils.m_CurrentDiamondNum = diamonds;
        // Leaves a mark on the old missions: 1,000 shows as 1 of 5,000, so a zero afterwards
        // proves that they were replaced.
        GameController::ADDMoney(1000);
        game.Press("Content/RefreshButton");
        game.Press("BackGroup/RefreshButton");
        EXPECT_EQ(static_cast<bool>(game.Visible("CloseAd")), showsVideo) << count;
        game.Wait(showsVideo ? 5 : 1);
        EXPECT_EQ(game.TextOf("Mission2/Slider"), refreshes ? "0/5,000" : "1/5,000") << count;
        // The flag adds 1 when the refresh went through and 0 when it did not.
        EXPECT_EQ(GameDataUtils.refreshCount, count + refreshes);
        EXPECT_EQ(GameDataUtils.m_CurrentDiamondNum, diamondsLeft);
        EXPECT_EQ(game.Top() == kPanel, refreshes) << game.Top();
    }
}

TEST_F(EventMissions, TheTrackFillsStepByStepAndSelectsWhatWaits) {
    std::vector<MissionScoreReward>& track = GameDataUtils.missionScoreReward_List.data;
    // The steps unlock at 100, 300, 500 and so on. At 400 points the bar between 300 and 500 is
    // half full, the one before it is full and the one after it empty.
    for (MissionScoreReward& step : track) step.UnlockPoint = 100 + 200 * static_cast<float>(step.ID);
    GameDataUtils.playerScore = 400;
    // The list may be shorter than the track: just the first step is marked as claimed.
    GameDataUtils.missionSocreRewardStateList = {true};
    game.Press("MissionButton");
    const auto fill = [this](const char* path) { return game.Require(path)->Get<Slider>()->Value(); };
    EXPECT_EQ(fill("Step1/Slider"), 1);
    EXPECT_EQ(fill("Step2/Slider"), 0.5f);
    EXPECT_EQ(fill("Step3/Slider"), 0);
    EXPECT_TRUE(game.Visible("Step0/claimedImg") && game.Visible("Step1/Selected"));

    game.Press("Content/AwardButton");
    game.Press("btn_GetReward");
    EXPECT_TRUE(game.Visible("Step1/claimedImg") && game.Visible("Step2/Selected"));
    EXPECT_EQ(game.TextOf("AwardItem_Activity (10)/Slider"), "400/500");
    // Step1 is claimed already and Step2 is 100 points short, so the button opens no reward for
    // either.
    for (const char* step : {"Step1", "Step2"}) {
        game.Press(step);
        game.Press("Content/AwardButton");
        EXPECT_EQ(game.Top(), kPanel) << step;
    }
}

TEST_F(EventMissions, ATrackRewardPaysWhatItShowsOnce) {
    const struct {
        MissionScoreReward reward;
        const char* shown;
        int (*held)();
        int gain;
    } cases[] = {
        {{0, 0, "Crystal", "", 7, 0}, "7", [] { return GameDataUtils.m_CurrentDiamondNum; }, 7},
        {{1, 0, "Ticket", "", 8, 0}, "8", [] { return GameDataUtils.m_CurrentGoldTicket; }, 8},
        {{2, 0, "timeJump", "TJ-4h", 2, 0}, "4H", [] { return EventGame::PropCount("TJ-4h"); }, 2},
        {{3, 0, "Cash", "", 5, 6}, "5,000", [] { return GameDataUtils.m_CurrentMoney.ToInt(); }, 5'000'000},
        {{4, 0, "Multiple", "5", 2, 0}, "10", PermanentMultiplier::Total, 9},  // the neutral 1 is replaced
    };
    for (const auto& [reward, shown, held, gain] : cases) {
        const int before = held();
        // Shows the same reward twice and presses twice each time, so a payment per press or per
        // showing would exceed the expected gain.
        for (int showing = 0; showing < 2; ++showing) {
            Game().OpenUIMissionScoreRewardPanel(reward);
            game.Wait(0.4f);
            EXPECT_EQ(game.TextOf("txt_RewardCout"), shown);
            game.Tap("btn_GetReward");
            game.Press("btn_GetReward");
        }
        EXPECT_EQ(held() - before, gain) << reward.RewardType;
    }

    game.Away(3 * EventGame::kDay);
    EXPECT_FALSE(ScoreTrack::CanClaim(cases[0].reward)) << "the event's end has cleared the marks, but not the score";
}

// Runs on the shipped tables and without the fixture, because the save has to restore the missions
// by itself.
TEST(EventMissionsSaved, AClaimSurvivesQuittingDuringItsFlash) {
    EventGame game;
    game.EnterEvent();
    // Finishes the mission directly, so the test doesn't depend on the goal that was drawn.
    StateIn(3).isFinish = true;
    game.Press("MissionButton");
    game.Tap("Mission3/AwardButton");
    // Taken during the flash, when the successor is already held. The restart must bring back this
    // set, not the claimed mission.
    const std::vector<std::string> held = Held();
    const int score = GameDataUtils.playerScore;
    ASSERT_GT(score, 0);

    game.Restart(5);
    game.EnterEvent();
    EXPECT_EQ(Held(), held);
    EXPECT_EQ(GameDataUtils.playerScore, score);
    EXPECT_FALSE(Missions().redPointReactive.Get());

    game.GoToWorld(0);
    GameController::ADDMoney(Game().OneT);
    game.EnterEvent();
    EXPECT_FALSE(Missions().redPointReactive.Get()) << "the main world's money does not count";
    const int64_t clock = GameDataUtils.specialAppearTime;
    game.Wait(5);
    // In the event world the clock for specials gains one second per second.
    EXPECT_NEAR(GameDataUtils.specialAppearTime - clock, 5, 1);
}

}  // namespace
