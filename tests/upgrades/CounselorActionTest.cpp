/*
 * Runs a headless game and checks that a tap on a counselor starts the animation expected for its
 * level, after which the idle one returns.
 */
#include <gtest/gtest.h>

#include "engine/animation/Figure.h"
#include "support/HeadlessGame.h"
#include "upgrades/CounselorAction.h"

namespace {

TEST(CounselorAction, ATapBringsItsLevelsTrickOrAFlightAndThenLifeGoesOn) {
    for (const auto& [level, reaction] : {std::pair{2, "special_2"}, {4, "walk_2"}}) {
        HeadlessGame game;
        const Ref<CounselorAction> counselor = game.Show("Prefabs/Figures/World_0/Counselor")->Get<CounselorAction>();
        counselor->counselorLevel = level;
        counselor->InitHumanState(false);
        const auto plays = [&](std::string_view animation, float within) {
            return game.WaitFor([&] { return counselor->SkeletonGraphic()->CurrentAnimation() == animation; }, within);
        };
        // Idle must be playing before the tap, so that the animation awaited next can be put down
        // to the tap.
        ASSERT_TRUE(plays("idle", 30));
        game.Tap(game.PointOf(*counselor->Find("TriggerArea")));
        EXPECT_TRUE(plays(reaction, 0.6f)) << level;
        EXPECT_TRUE(plays("idle", 30)) << level;
    }
}

}  // namespace
