/*
 * Checks the figures that walk about in the world and the bubble that starts a manager's skill.
 * The walking tests step or wait on a bare engine and compare positions between frames, while the
 * skill test needs a whole game with lines opened in world 1. Taps go in by node name, and the
 * results are read from positions, sounds, texts and GameDataUtils.
 */
#include <gtest/gtest.h>

#include "engine/animation/Figure.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Prefab.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "support/Stages.h"
#include "world/figures/HumanRandomAction.h"
#include "world/figures/HumanSkillDialog.h"

namespace {

TEST(Figures, AWorkerWandersFacingItsWayUntilItIsStopped) {
    HeadlessEngine engine;
    const auto worker = engine.Show("Prefabs/Figures/World_0/HumanNormal_NN")->Get<HumanRandomAction>();
    worker->InitHumanState(false);
    const auto x = [&] { return worker->GetNode()->AnchoredPosition().x; };

    float walked = 0;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        const float before = x();
        const float mirror = worker->SkeletonGraphic()->GetNode()->Scale().x;
        engine.RunFrames(1);
        walked += std::abs(x() - before);
        // A step and the mirror must have opposite signs: a step of +1 needs a negative scale, and
        // a step of -1 a positive one. Standing still gives 0 and passes.
        ASSERT_LE((x() - before) * mirror, 0) << "it walks backwards";
        ASSERT_LE(std::abs(x()), 420);
    }
    EXPECT_GT(walked, 2000);
    EXPECT_LE(walked, 6010);

    worker->StopHumanAction(true);
    // One frame runs before the position is taken, so a last step in that frame does not count as
    // walking on.
    engine.RunFrames(1);
    const float stoppedAt = x();
    engine.Wait(5);
    EXPECT_EQ(x(), stoppedAt);
}

TEST(Figures, AManagerAnswersATapAndGoesOnWandering) {
    HeadlessEngine engine;
    const auto manager = engine.Show("Prefabs/Figures/World_0/VIP5")->Get<HumanRandomAction>();
    manager->InitHumanState(false);
    const auto walks = [&] { return manager->HumanState() == HumanRandomAction::ActionState::moving; };
    ASSERT_TRUE(engine.WaitFor(walks));

    engine.Tap("TriggerArea");
    EXPECT_TRUE(manager->SkeletonGraphic()->CurrentAnimation().starts_with("special"));
    EXPECT_NE(Audio::TakeHistory().at(0).find("VIPVoice_4"), std::string::npos);
    const Vec2 tappedAt = manager->GetNode()->AnchoredPosition();
    engine.Wait(0.4f);
    EXPECT_EQ(manager->GetNode()->AnchoredPosition(), tappedAt);
    EXPECT_TRUE(engine.WaitFor(walks));
}

TEST(SkillBubble, ItsButtonStartsTheSkillAndThenCountsDown) {
    HeadlessGame game;
    game.GoToWorld(1);
    Stages::OpenLines(1, 10, true);
    game.Restart();
    game.GoToWorld(1);
    game.Tap("SmallContent/BG");
    game.Wait(0.4f);
    EXPECT_EQ(game.TextOf("SkillButton"), "ACTIVATE | SKILL");

    game.Tap("SkillButton");
    EXPECT_EQ(game.TextOf("SkillButton"), "Active | 1m");
    // Cuts the running stage to one second, so the wait of 1.6 seconds carries the skill into its
    // cooldown, where another tap must not start it.
    GameDataUtils.VipSkillDataList[0].StageTime = 1;
    game.Wait(1.6f);
    EXPECT_TRUE(game.TextOf("SkillButton").starts_with("Ready in"));
    game.Tap("SkillButton");
    EXPECT_EQ(GameDataUtils.VipSkillDataList[0].CurrentState, "NotActive");

    EXPECT_EQ(HumanSkillDialog::DurationText(90), "1 min 30 secs");
    EXPECT_EQ(HumanSkillDialog::ShortTimeText(125.5f), "2m5s");
    EXPECT_EQ(HumanSkillDialog::ValueText({.SkillTypeStr = "Discount", .SkillValue = 0.2f}), "-20%");
}

}  // namespace
