/*
 * Checks the frame-based timer queue by recording the frame number at which each callback runs.
 * Run() advances the scheduler by hand and Note() supplies the recording callback, so an expected
 * list such as 0, 30, 60 gives both the times and the number of calls. Unless a test changes it,
 * one second is sixty frames.
 */
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "framework/loop/LogicScheduler.h"
#include "framework/loop/TimeHelper.h"
#include "support/TestServices.h"

using testing::ElementsAre;

namespace {

class LogicSchedulerTest : public testing::Test, public Object {
protected:
    void Run(int frames) {
        // The frame number goes up after the tick, so a callback records the frame in which it
        // runs, starting from 0.
        for (; frames > 0; --frames, ++frame) scheduler.OnLoginLoop();
    }
    // The owner decides whether the callback may still run; without one, the fixture itself is the
    // owner.
    Callback<> Note(Object* owner = nullptr) {
        return {owner ? owner : this, [this] { fired.push_back(frame); }};
    }

    TestServices services;
    int frame = 0;
    LogicScheduler scheduler{frame};
    std::vector<int> fired;
};

TEST_F(LogicSchedulerTest, DelaysAreWholeFramesAtTheMeasuredRate) {
    for (const float delay : {1.0f, 0.5f, 0.1f, 0.0f, -3.0f}) scheduler.Schedule(Note(), delay);
    // Timers already queued keep their frames. Only the next one uses the new rate, at which a
    // second comes to 31 frames.
    TimeHelper::SetGameIndexDynamic(30.1f);
    scheduler.Schedule(Note(), 1);
    // Far too long for a frame count to hold; it must stay pending and not wrap round to an early
    // frame.
    scheduler.Schedule(Note(), 1e30f);
    Run(200);
    EXPECT_THAT(fired, ElementsAre(0, 0, 6, 30, 31, 60));
}

TEST_F(LogicSchedulerTest, APendingKeyIsListedTwiceUnlessItIsRestarted) {
    scheduler.Schedule(Note(), 1, "twice");
    // Both entries now run at the newer time, frame 30, and none is left at 60.
    scheduler.Schedule(Note(), 0.5f, "twice");
    scheduler.Schedule(Note(), 0.1f, "once");
    scheduler.Restart(Note(), 2, "once");
    scheduler.Schedule(Note(), 3, "half cancelled");
    scheduler.Schedule(Note(), 3, "half cancelled");
    // Takes away one of the two entries, so the key still runs once, at frame 180.
    scheduler.UnSchedule("half cancelled");
    scheduler.UnSchedule("");
    Run(200);
    EXPECT_THAT(fired, ElementsAre(30, 30, 120, 180));
}

TEST_F(LogicSchedulerTest, ATimerThatSchedulesItsOwnKeyRunsOncePerPeriod) {
    Callback<> tick = {this, [&] {
                           fired.push_back(frame);
                           // The key no longer counts as pending while its callback runs;
                           // otherwise each period would double the entries.
                           scheduler.Schedule(tick, 1, "tick");
                       }};
    tick();
    Run(130);
    scheduler.UnSchedule("tick");
    Run(130);
    EXPECT_THAT(fired, ElementsAre(0, 60, 120));
}

TEST_F(LogicSchedulerTest, ALoopReplacesItsKeyAndCanStopItself) {
    scheduler.Repeat(Note(), 0.1f, "loop");
    scheduler.Loop({this,
                    [this] {
                        fired.push_back(frame);
                        // The loop is cancelled from inside its own callback, and must not be
                        // queued again afterwards.
                        if (frame == 60) scheduler.UnSchedule("loop");
                    }},
                   0.5f, "loop");
    Run(200);
    EXPECT_THAT(fired, ElementsAre(0, 30, 60));
    EXPECT_FALSE(scheduler.IsPending("loop"));
}

TEST_F(LogicSchedulerTest, ADeadOwnersTimerNeitherRunsNorDoublesItsSuccessors) {
    auto owner = std::make_unique<Object>();
    scheduler.Schedule(Note(owner.get()), 1, "key");
    scheduler.Repeat(Note(owner.get()), 0, "loop");
    owner.reset();
    // If the dead owner's entry still counted as pending, this key would be listed twice and frame
    // 120 would appear twice.
    scheduler.Schedule(Note(), 2, "key");
    Run(200);
    EXPECT_THAT(fired, ElementsAre(120));
}

TEST_F(LogicSchedulerTest, AFailingTimerIsReportedOnceAndTheTickGoesOn) {
    scheduler.Schedule([] { throw std::runtime_error("broken"); }, 0);
    scheduler.Schedule(Note(), 0);
    // Three ticks show that the failed timer is not tried again.
    Run(3);
    EXPECT_THAT(fired, ElementsAre(0));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(LogicSchedulerTest, TheTimeIndexOfALocalTimeIsItsUnixTime) {
    Clock::UseVirtual(DateTime::FromUnixSeconds(1'000'000), TimeSpan::FromHours(8));
    EXPECT_EQ(TimeHelper::ConvertDateTimeInt(Clock::Now().AddSeconds(0.999)), 1'000'000);
    // 86400 is midnight UTC on 2 January, which is 8:00 on this clock.
    EXPECT_EQ(TimeHelper::GetTime("86400"), DateTime(1970, 1, 2, 8));
    // The stamps are in milliseconds, and 1999 of them make one whole second.
    EXPECT_EQ(TimeHelper::CaculateGapTime(TimeHelper::GetTimeStamp() - 1999), 1);
}

}  // namespace
