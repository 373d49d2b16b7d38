/*
 * Drives the frame loop on a headless engine and checks what it derives from frames and stored
 * marks: the running time in seconds, the handlers for leaving and coming back, and the measured
 * frame rate. The running time starts from the preference "GatherImdex0", so tests write that
 * before they run frames or reload the configuration.
 */
#include "engine/storage/Preferences.h"
#include "framework/FrameworkFixture.h"
#include "framework/loop/TimeHelper.h"
#include "state/GameDataUtils.h"

namespace {

using FrameLoopTest = FrameworkFixture;

TEST_F(FrameLoopTest, TheRunningTimeGoesOnFromTheStoredMarkAtOneSecondPerSixtyFrames) {
    Preferences::SetString("GatherImdex0", "5000");
    engine.RunFrames(600);
    // Seconds are counted on the first frame of each sixty: frames 0, 60 and so on to 540 make
    // ten, and the single frame below makes the eleventh.
    EXPECT_EQ(loop->GetRunningTimeIndex(), 5010);
    engine.RunFrames(1);
    loop->SaveGatherTime();
    EXPECT_EQ(Preferences::GetString("GatherImdex0"), "5011");
    EXPECT_EQ(loop->ComparisonTimeIndex(5111), 100);
    // A time before the running time gives 0, not a negative gap.
    EXPECT_EQ(loop->ComparisonTimeIndex(4000), 0);
}

TEST_F(FrameLoopTest, TheRunningTimeAndTheTimersOfSecondsKeepToTheClockAtAnyFrameRate) {
    for (const int rate : {60, 45, 20, 7, 1}) {
        SCOPED_TRACE(rate);
        Preferences::SetString("GatherImdex0", "5000");
        engine.SetFrameRate(rate);
        const Ref<BasicController> clock = Node::Create("Clock")->Add<BasicController>();
        engine.RunFrames(1);
        int quarters = 0;
        clock->mLogicScheduler.Repeat({this, [&] { ++quarters; }}, 0.25f, "quarter", TimerPace::Seconds);

        engine.Wait(600);
        EXPECT_EQ(clock->GetRunningTimeIndex(), 5601) << "one at the start, and then one a second";
        // Four a second for 600 seconds. At one frame a second, each frame has to run the timer
        // four times.
        EXPECT_EQ(quarters, 2400) << "also where a frame spans several";
        // The node goes at the end of the next frame, which comes after `quarters`.
        clock->mLogicScheduler.UnScheduleAll("quarter");
        clock->GetNode()->Destroy();
    }
}

TEST_F(FrameLoopTest, AnUnusableMarkCountsFromTheLoadAndNotFrom1970) {
    GameDataUtils.LoadingTimeIndex = 1'800'000'000;
    // Empty, zero, non-numeric, negative and absurdly large marks are all replaced by the loading
    // time, from which 1'800'000'012 is 12 seconds away.
    for (const char* stored : {"", "0", "soon", "-7", "9223372036854775807"}) {
        Preferences::SetString("GatherImdex", "1");
        Preferences::SetString("GatherImdex0", stored);
        loop->initOfflineConfig();
        EXPECT_EQ(loop->ComparisonTimeIndex(1'800'000'012), 12) << stored;
        EXPECT_EQ(Preferences::GetString("GatherImdex0"), "1800000000");
        EXPECT_FALSE(Preferences::HasKey("GatherImdex"));
    }
}

TEST_F(FrameLoopTest, LeavingSavesAndComingBackChecks) {
    std::string calls;
    engine.Away(1);
    loop->initOnApplicationConfig({this, [&](bool showUI) { calls += showUI ? "check " : "quiet "; }},
                                  {this, [&] { calls += loop->IsPauseGameIndex() ? "save " : "early "; }});
    engine.Away(1);
    EXPECT_EQ(calls, "save save check ");
    EXPECT_FALSE(loop->IsPauseGameIndex());
}

TEST_F(FrameLoopTest, TheFrameRateSetsTheLogicRateAndIsReportedEveryFiftySeconds) {
    const struct {
        int rate;
        int logicRate;
        std::string_view event;
    } cases[] = {{8, 30, "FPS_10to20"}, {16, 30, "FPS_21to30"}, {32, 32, "FPS_31to40"}, {128, 60, "FPS_51more"}};
    for (const auto& [rate, logicRate, event] : cases) {
        // The first sample is taken before anything is measured, so it is 60.
        FrameRateMeter meter;
        int frames = 1;
        std::optional<std::string_view> sent;
        while (!(sent = meter.CaculateFPS(1.0f / rate))) ++frames;
        EXPECT_EQ(frames, 50 * rate);
        EXPECT_EQ(TimeHelper::GameIndex, logicRate);
        EXPECT_EQ(*sent, event) << rate;
    }
}

}  // namespace
