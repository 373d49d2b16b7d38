#include "engine/storage/Preferences.h"
#include "support/EventGame.h"

namespace {

constexpr int kHour = EventGame::kHour;
constexpr int kDay = EventGame::kDay;

ActivityController& Schedule() { return ActivityController::Instance(); }

/// The event worlds take their turns.
int NextEvent(int id) { return id == GameState::ActivityScenes.back() ? GameState::ActivityScenes.front() : id + 1; }

TEST(EventSchedule, WaitsForAPlayerWhoIsNotEligible) {
    HeadlessGame game({.save = "mid"});
    game.Away(10 * kDay);
    game.Wait(1);
    EXPECT_FALSE(Schedule().isInActivity);
    EXPECT_EQ(Schedule().GetWaitStartTime(), "");

    GameController::ADDMoney(Game().OneT);
    EXPECT_TRUE(game.WaitFor([] { return Schedule().isInActivity; }, 3));
    EXPECT_EQ(Schedule().ActivityRemainTime(), Schedule().DuringTime());
}

TEST(EventSchedule, CountsDownInTheTwoLargestUnits) {
    EventGame game;
    ASSERT_EQ(Schedule().DuringTime(), 3 * kDay);
    const std::pair<int, const char*> cases[] = {
        {2 * kDay + 3 * kHour + 59, "2D 3H"}, {kDay, "1D 0H"}, {kHour + 240, "1H 4M"}, {245, "4M 5S"}, {5, "5S"}};
    for (const auto& [left, text] : cases) {
        Schedule().CorrectionTime();
        Clock::Advance(static_cast<double>(Schedule().ActivityRemainTime() - left));
        Schedule().CorrectionTime();
        EXPECT_EQ(Schedule().GetRemainTimeStr(), text);
    }
}

TEST(EventSchedule, EventsEndAndStartWhileTheGameRuns) {
    EventGame game;
    for (const int next : {3, 4, 2}) {
        GameDataUtils.missionSocreRewardStateList = {true};
        game.Away(static_cast<double>(Schedule().ActivityRemainTime() - 2));
        EXPECT_TRUE(Schedule().isInActivity);
        game.Wait(4);
        EXPECT_FALSE(Schedule().isInActivity);
        EXPECT_EQ(Schedule().GetWaitStartTime(), "Next in 23H 59M");
        EXPECT_EQ(GameDataUtils.m_CurrentActivityID, next);
        EXPECT_TRUE(GameDataUtils.missionSocreRewardStateList.empty());
        EXPECT_FALSE(Preferences::HasKey("ActivityMissionData"));

        game.Away(kDay - 6);
        EXPECT_FALSE(Schedule().isInActivity);
        game.Wait(7);
        EXPECT_TRUE(Schedule().isInActivity);
        EXPECT_EQ(Schedule().GetRemainTimeStr(), "2D 23H");
    }
}

// The player was away when the next event began, and comes back some time into it.
class LateStart : public testing::TestWithParam<int> {};

TEST_P(LateStart, RunsAWholeEventFromWhenItIsNoticedAndEndsItOnce) {
    EventGame game;
    game.SkipFirstEvent();
    game.Away(static_cast<double>(Schedule().DuringTime() + Schedule().CDTime() + GetParam()));
    const int id = GameDataUtils.m_CurrentActivityID;
    const int ended = GameDataUtils.currentEnterActivityCount;
    ASSERT_TRUE(Schedule().isInActivity);
    EXPECT_EQ(Schedule().GetRemainTimeStr(), "3D 0H");
    GameDataUtils.missionSocreRewardStateList = {true};

    // Past the moment at which the event would have ended had it kept its true start.
    game.Wait(20);
    EXPECT_TRUE(Schedule().isInActivity);
    EXPECT_EQ(Schedule().GetRemainTimeStr(), "2D 23H");
    game.GoToWorld(1);
    game.GoToWorld(0);
    EXPECT_EQ(Schedule().GetRemainTimeStr(), "2D 23H");
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, id);
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended);
    EXPECT_EQ(GameDataUtils.missionSocreRewardStateList, std::vector<bool>{true});

    game.Away(static_cast<double>(Schedule().ActivityRemainTime() - kHour));
    game.Away(kHour + 60);
    EXPECT_FALSE(Schedule().isInActivity);
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, NextEvent(id));
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended + 1);
}

// A minute late, two days late, and so late that the true end comes within seconds of coming back.
INSTANTIATE_TEST_SUITE_P(Seconds, LateStart, testing::Values(60, 2 * kDay + 60, 3 * kDay - 10));

class AwayOverTheEnd : public testing::TestWithParam<int> {};

// The player leaves an hour before the end of a regular event.
TEST_P(AwayOverTheEnd, EndsTheEventOnceAndOffersThePlaceThatWasEarned) {
    EventGame game;
    game.SkipFirstEvent();
    game.EnterEvent();
    GameDataUtils.playerScore = 100;
    GameDataUtils.missionSocreRewardStateList.front() = true;
    game.Away(3 * kDay - kHour);
    const int place = Schedule().PlayerRankPos();
    ASSERT_GT(place, 50);

    game.Restart(GetParam() * kHour);
    game.CloseDownTo(EventGame::kRankReward);
    EXPECT_EQ(GameDataUtils.playerRankPos, place);
    EXPECT_TRUE(Schedule().GetRankReward(GameDataUtils.playerRewardID).Covers(place));
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, 4);
    EXPECT_FALSE(Preferences::HasKey("ActivityMissionData"));
    EXPECT_GT(GameDataUtils.currentEnterActivityCount, 0);
}

// Back in the cooldown, early in the next event, and several events later.
INSTANTIATE_TEST_SUITE_P(Hours, AwayOverTheEnd, testing::Values(5, 30, 9 * 24));

TEST(EventSchedule, ADamagedStartTimeDoesNotStopTheEvents) {
    EventGame game;
    Preferences::SetString("EventStartTime", "2026_13");
    game.Restart(60);
    EXPECT_TRUE(Schedule().isInActivity);
}

}  // namespace
