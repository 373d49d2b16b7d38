/*
 * Drives tweens by hand through Pass, which moves both clocks by the same time, and reads the
 * results from a node, from a number and from the notes of the callbacks. The fixture is an Object
 * itself, so that it can own those callbacks.
 */
#include "engine/animation/Tween.h"

#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/HeadlessEngine.h"

namespace {

struct TweenTest : testing::Test, Object {
    static void Pass(float seconds) { Tweens::Update(seconds, seconds); }
    // Linear from 0 to 100, so the value reads as the percentage of a pass.
    Tween Count(float seconds) {
        return Tween::Value(0, 100, seconds, {this, [this](float now) { value = now; }}).SetEase(Ease::Linear);
    }
    Callback<> Note(std::string text) {
        return {this, [this, text] { notes += text; }};
    }

    HeadlessEngine engine;
    Ref<Node> node = Node::Create("Mover");
    float value = -1;
    std::string notes;
};

TEST(EaseTest, EveryShapeButTheStepRunsFromZeroToOneWithoutAJump) {
    for (int index = 0; index <= static_cast<int>(Ease::OutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        if (ease == Ease::Step) continue;
        // Neighbouring samples may differ by 0.03 at most, which allows steep shapes but no jump.
        for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.03f) << index;
    }
    EXPECT_EQ(EaseByName("OutBounce"), Ease::OutBounce);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnce) {
    const Tween tween = Tween::Move(node, {100, 0}, 1).SetDelay(1).OnComplete(Note("done"));
    Pass(0.5f);
    node->SetAnchoredPosition({20, 0});
    Pass(1);
    // The move starts from the 20 set during the delay. Halfway through, the default ease has
    // covered three quarters: 20 + 0.75 * 80 = 80. A start taken at creation would give 75.
    EXPECT_FLOAT_EQ(node->AnchoredPosition().x, 80);
    Pass(7);
    Pass(7);
    EXPECT_EQ(node->AnchoredPosition().x, 100);
    EXPECT_EQ(notes, "done");
    EXPECT_FALSE(tween);
}

TEST_F(TweenTest, LoopsRestartOrReturn) {
    const Tween endless = Count(1).SetLoops(Tween::kForever);
    Pass(3.25f);
    EXPECT_FLOAT_EQ(value, 25);
    // Otherwise it would go on writing to the value that the next tween counts in.
    endless.Kill();

    Count(1).SetLoops(2, Tween::Loop::Yoyo).OnComplete(Note("done"));
    Pass(1.25f);
    // A quarter into the way back. The tween then ends at 0, where its second pass ends, not at
    // 100.
    EXPECT_FLOAT_EQ(value, 75);
    Pass(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "done");
}

TEST_F(TweenTest, PausesReversesAndRestartsOnTheClockItWasGiven) {
    const Tween tween = Count(1).SetUnscaled().KeepAlive();
    // Only the second, unscaled clock moves, and this tween follows it.
    Tweens::Update(0, 0.5f);
    tween.Pause();
    Pass(1);
    EXPECT_FLOAT_EQ(value, 50);
    tween.PlayBackwards();
    // Half a second brings it from 50 back to 0. KeepAlive is why the ended tween can still be
    // restarted.
    Pass(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Restart();
    Pass(0.25f);
    EXPECT_FLOAT_EQ(value, 25);
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrOrphaned) {
    Tween tween = Count(1).OnComplete(Note("killed"));
    tween.OnUpdate({this, [&] { tween.Kill(); }});
    Tween::Scale(node, {2, 2}, 1).OnComplete(Note("orphaned"));
    node->Destroy();
    engine.RunFrames(1);
    // Longer than both tweens, so either would have completed had it lived.
    Pass(2);
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, ATweenThatThrowsIsDroppedAndTheOthersGoOn) {
    // Using an empty reference throws. Two updates leave one fault, so the tween was dropped after
    // the first.
    Tween::Value(0, 1, 9, [](float) { Ref<Node>()->SetAlpha(0); });
    Count(1);
    Pass(0.5f);
    Pass(0.5f);
    EXPECT_EQ(value, 100);
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOnEveryPass) {
    // One pass lasts 4 seconds: the move out at 0 to 1 beside the count at 0 to 2, a pause to 3,
    // and the move back to 4. The checks fall at 1.5, 3.5 and 4.25 seconds, the last of them a
    // quarter second into the second pass.
    Tween::Sequence(node)
        .AppendCallback(Note("<"))
        .Append(Tween::Move(node, {100, 0}, 1).SetEase(Ease::Linear))
        .Join(Count(2))
        .AppendInterval(1)
        .Append(Tween::Move(node, {0, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback(Note(">"))
        .SetLoops(2)
        .OnComplete(Note("!"));
    Pass(1.5f);
    EXPECT_EQ(node->AnchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(value, 75);
    Pass(2);
    EXPECT_FLOAT_EQ(node->AnchoredPosition().x, 50);
    Pass(0.75f);
    EXPECT_FLOAT_EQ(node->AnchoredPosition().x, 25);
    Pass(9);
    EXPECT_EQ(notes, "<><>!");
}

}  // namespace
