#include "engine/core/Json.h"
#include "engine/storage/Preferences.h"
#include "framework/loop/TimeHelper.h"
#include "support/EventGame.h"

namespace {

constexpr int kHour = EventGame::kHour;
constexpr int kDay = EventGame::kDay;

ActivityController& Schedule() { return ActivityController::Instance(); }

/// Turns the device's clock while the game is in the background.
void TurnClock(EventGame& game, int64_t seconds) {
    game.GetEngine().SetWindowFocus(false);
    Clock::Turn(TimeSpan::FromSeconds(static_cast<double>(seconds)));
    game.Away(0);
}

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

/// How the clock is put right, and how the game next sets the event by it.
enum class PutRight {
    /// The player quits, and the game starts again in the main world.
    kWhileClosed,
    kWhileAway,
    /// The game runs on for a minute, in which it saves, and is then killed.
    kWhilePlayingThenKilled,
    /// As above, and started again a day later.
    kWhilePlayingThenKilledForADay,
    kWhilePlayingThenAway,
};

// The clock was set ahead when an event started, and is put right in one of the worlds.
struct ClockPutRight {
    int64_t ahead;
    /// The main world, the underground, or kEventWorld: that of the running event.
    int world;
    PutRight how;
    /// The player's first event, which started when they became eligible, in place of a regular one.
    bool firstEvent = false;
};
constexpr int kEventWorld = -1;

void PrintTo(const ClockPutRight& c, std::ostream* out) {
    constexpr const char* kHow[] = {"while closed", "while away", "while playing, then killed",
                                    "while playing, then killed for a day", "while playing, then away"};
    *out << c.ahead << " s ahead, world " << c.world << ", put right " << kHow[static_cast<int>(c.how)]
         << (c.firstEvent ? ", first event" : "");
}

/// The event to come starts on a clock that is set ahead now.
void StartNextEventAhead(EventGame& game, int64_t ahead) {
    game.SkipFirstEvent();
    game.Away(static_cast<double>(Schedule().ActivityRemainTime() + Schedule().CDTime() - 60));
    game.CloseDownTo(EventGame::kHome);
    ASSERT_FALSE(Schedule().isInActivity) << "a minute before the next event";
    TurnClock(game, ahead);
    ASSERT_TRUE(Schedule().isInActivity) << "its start is noticed on the clock that is ahead";
}

/// Puts the clock right, and returns the time that the event had left just before the game set it by that clock.
int64_t PutClockRight(EventGame& game, int64_t ahead, PutRight how) {
    const double back = static_cast<double>(-ahead);
    int64_t left = Schedule().ActivityRemainTime();
    switch (how) {
        case PutRight::kWhileClosed: game.Restart(back); break;
        case PutRight::kWhileAway: TurnClock(game, -ahead); break;
        case PutRight::kWhilePlayingThenKilled:
        case PutRight::kWhilePlayingThenKilledForADay:
        case PutRight::kWhilePlayingThenAway: {
            game.CloseDownTo(EventGame::kHome);
            Game().CollectOfflineMoney();  // as the dialog's button does, or the minute's save waits for it
            Clock::Turn(TimeSpan::FromSeconds(back));
            const int64_t lastSave = GameDataUtils.ExitGameTime;
            EXPECT_TRUE(game.WaitFor([&] { return GameDataUtils.ExitGameTime != lastSave; }, 61))
                << "the minute's save";
            left = Schedule().ActivityRemainTime();
            if (how == PutRight::kWhilePlayingThenAway) {
                game.Away(0);
            } else {
                // The clock that is right now measures the time since that save.
                const int64_t absence = how == PutRight::kWhilePlayingThenKilledForADay ? kDay : 0;
                game.RestartAfterCrash(static_cast<double>(absence));
                left -= absence;
            }
            break;
        }
    }
    return left;
}

class ClockSetAhead : public testing::TestWithParam<ClockPutRight> {};

TEST_P(ClockSetAhead, TheEventGoesOnFromWhereItWasAndEndsOnce) {
    const auto [ahead, world, how, firstEvent] = GetParam();
    EventGame game;
    // The first event has started on the clock as it is, which is the one that is ahead.
    if (!firstEvent) ASSERT_NO_FATAL_FAILURE(StartNextEventAhead(game, ahead));
    const int id = GameDataUtils.m_CurrentActivityID;
    if (world != 0) {
        game.GoToWorld(world == kEventWorld ? id : world);
        game.CloseDownTo(EventGame::kHome);
    }
    game.Wait(20);
    const int ended = GameDataUtils.currentEnterActivityCount;

    const int64_t left = PutClockRight(game, ahead, how);
    EXPECT_TRUE(Schedule().isInActivity);
    EXPECT_NEAR(Schedule().ActivityRemainTime(), left, 5);
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, id);
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended);
    const auto storedStart = DateTime::Parse(Preferences::GetString("EventStartTime", ""), "yyyy_MM_dd_HH_mm_ss");
    ASSERT_TRUE(storedStart);
    EXPECT_LT(*storedStart, Clock::Now()) << "the stored start of the first event is brought back too";

    game.Away(static_cast<double>(Schedule().ActivityRemainTime() - 60));
    EXPECT_TRUE(Schedule().isInActivity);
    game.Away(120);
    EXPECT_FALSE(Schedule().isInActivity);
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, NextEvent(id));
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended + 1);
    game.CloseDownTo(EventGame::kHome);
    game.GoToWorld(0);
    if (world == kEventWorld) game.CloseDownTo(EventGame::kRankReward);  // for the place that was played for
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, NextEvent(id)) << "a check after the end ends nothing";
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended + 1);

    game.Away(static_cast<double>(Schedule().CDTime() - 120));
    EXPECT_FALSE(Schedule().isInActivity);
    game.Away(120);
    EXPECT_TRUE(game.WaitFor([] { return Schedule().isInActivity; }, 2));
    EXPECT_EQ(Schedule().GetRemainTimeStr(), "3D 0H");
}

// Ahead by two years, by more than a cycle, and by less than an event; for a regular event, and for the first.
INSTANTIATE_TEST_SUITE_P(Worlds, ClockSetAhead,
                         testing::Values(ClockPutRight{730 * kDay, 0, PutRight::kWhileClosed},
                                         ClockPutRight{730 * kDay, kEventWorld, PutRight::kWhileAway},
                                         ClockPutRight{5 * kDay, 1, PutRight::kWhileClosed},
                                         ClockPutRight{5 * kDay, kEventWorld, PutRight::kWhileClosed},
                                         ClockPutRight{3 * kHour, 0, PutRight::kWhileAway},
                                         ClockPutRight{3 * kHour, 1, PutRight::kWhileAway},
                                         ClockPutRight{5 * kDay, 0, PutRight::kWhilePlayingThenKilled},
                                         ClockPutRight{5 * kDay, kEventWorld, PutRight::kWhilePlayingThenAway},
                                         ClockPutRight{3 * kHour, 1, PutRight::kWhilePlayingThenKilled},
                                         ClockPutRight{5 * kDay, 0, PutRight::kWhilePlayingThenKilledForADay},
                                         ClockPutRight{10 * kDay, 0, PutRight::kWhileClosed, true},
                                         ClockPutRight{730 * kDay, kEventWorld, PutRight::kWhileAway, true},
                                         ClockPutRight{3 * kHour, 1, PutRight::kWhileClosed, true},
                                         ClockPutRight{5 * kDay, kEventWorld, PutRight::kWhilePlayingThenKilled, true},
                                         ClockPutRight{5 * kDay, 1, PutRight::kWhilePlayingThenKilledForADay, true},
                                         ClockPutRight{5 * kDay, 1, PutRight::kWhilePlayingThenAway, true}));

// The first event's special cooldown, or a regular one.
class ClockPutRightInTheCooldown : public testing::TestWithParam<bool> {};

TEST_P(ClockPutRightInTheCooldown, KeepsWhatIsLeftOfIt) {
    const bool firstEvent = GetParam();
    EventGame game;
    if (!firstEvent) ASSERT_NO_FATAL_FAILURE(StartNextEventAhead(game, 5 * kDay));
    // The first event's cooldown begins when its end is noticed.
    game.Away(static_cast<double>(Schedule().ActivityRemainTime() + 10));
    game.Away(kHour);
    game.CloseDownTo(EventGame::kHome);
    ASSERT_FALSE(Schedule().isInActivity);
    const int id = GameDataUtils.m_CurrentActivityID;
    const int ended = GameDataUtils.currentEnterActivityCount;

    TurnClock(game, -5 * kDay);
    EXPECT_FALSE(Schedule().isInActivity);
    EXPECT_EQ(GameDataUtils.m_CurrentActivityID, id);
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended);
    game.Away(static_cast<double>(Schedule().CDTime() - kHour - 70));
    EXPECT_FALSE(Schedule().isInActivity);
    game.Away(120);
    EXPECT_TRUE(game.WaitFor([] { return Schedule().isInActivity; }, 2));
}

INSTANTIATE_TEST_SUITE_P(Events, ClockPutRightInTheCooldown, testing::Values(false, true));

// A save from a version that stamped only the device's clock, written on the clock that was ahead.
class ClockPutRightOverAnOlderSave : public testing::TestWithParam<bool> {};

TEST_P(ClockPutRightOverAnOlderSave, KeepsWhatTheEventHadSeen) {
    const bool firstEvent = GetParam();
    EventGame game;
    if (!firstEvent) ASSERT_NO_FATAL_FAILURE(StartNextEventAhead(game, 5 * kDay));
    game.Away(kDay);
    game.CloseDownTo(EventGame::kHome);
    const int64_t left = Schedule().ActivityRemainTime();
    const int ended = GameDataUtils.currentEnterActivityCount;
    game.GetEngine().Quit();
    std::optional<JsonObject> record = JsonObject::Parse(Preferences::GetString("ActivityData"));
    ASSERT_TRUE(record && record->Remove("ExitScheduleTime"));
    Preferences::SetString("ActivityData", record->Dump());

    game.RestartAfterCrash(-5.0 * kDay);
    EXPECT_TRUE(Schedule().isInActivity);
    EXPECT_NEAR(Schedule().ActivityRemainTime(), left, 5);
    EXPECT_EQ(GameDataUtils.currentEnterActivityCount, ended);
}

INSTANTIATE_TEST_SUITE_P(Events, ClockPutRightOverAnOlderSave, testing::Values(false, true));

// As when summer time ends.
TEST(EventSchedule, ALocalClockThatGoesBackAnHourKeepsTheEndOfTheEvent) {
    EventGame game;
    game.SkipFirstEvent();
    TurnClock(game, -kHour);
    EXPECT_EQ(Schedule().GetRemainTimeStr(), "3D 0H");
    game.Away(static_cast<double>(Schedule().ActivityRemainTime() - 60));
    EXPECT_TRUE(Schedule().isInActivity);
    game.Away(120);
    EXPECT_FALSE(Schedule().isInActivity);
}

TEST(EventSchedule, ADamagedStartTimeDoesNotStopTheEvents) {
    EventGame game;
    Preferences::SetString("EventStartTime", "2026_13");
    game.Restart(60);
    EXPECT_TRUE(Schedule().isInActivity);
}

}  // namespace
