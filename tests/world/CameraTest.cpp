/*
 * Checks how the tower camera answers drags, the wheel, view switches, the intro sweep and a
 * change of world, all through simulated input on a headless game. Most checks go through Height,
 * which is 0 on the ground floor and negative below it, after Pull has dragged along the wall and
 * a wait has let the motion settle. The last test swaps in the other camera controller on the same
 * node.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/scene/Camera.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "support/HeadlessGame.h"
#include "world/camera/CameraController.h"
#include "world/camera/CameraControllerTest.h"

namespace {

/// How far the view is above the ground floor, in canvas units.
float Height() {
    return (Game().m_CameraCtrl->ThisPos().y - Game().UIMainFactory->CameraBottom->WorldPosition().y) *
           kCanvasUnitsPerWorldUnit;
}

/// Along the tower's wall, where there is no button. A positive distance pulls the tower down.
void Pull(HeadlessGame& game, float distance, float seconds) {
    // The drag is centred on y 1000, so a distance of 600 runs from 700 to 1300. A negative
    // distance swaps the ends and pulls the tower up.
    game.Drag({20, 1000 - distance / 2}, {20, 1000 + distance / 2}, seconds);
}

TEST(WorldCamera, FollowsADragCoastsOnAndSettlesWithinTheTower) {
    HeadlessGame game;
    Pull(game, 600, 1);
    EXPECT_NEAR(Height(), 600, 25);
    game.Wait(3);
    EXPECT_GT(Height(), 700);

    for (int fling = 0; fling < 4; ++fling) Pull(game, 900, 0.15f);
    game.Wait(4);
    const float top = Height();
    // The flings have left the camera at the upper limit, so wheeling further up must not change
    // the height.
    game.Wheel({20, 1000}, 3);
    game.Wait(1);
    EXPECT_NEAR(Height(), top, 1);
    game.Wheel({20, 1000}, -50);
    game.Wait(2);
    EXPECT_NEAR(Height(), 0, 1);
}

TEST(WorldCamera, ANewPlayerCannotLookBelowTheStreet) {
    HeadlessGame game({.save = "started"});
    Pull(game, -800, 0.5f);
    EXPECT_GE(Height(), -0.01f);
}

TEST(WorldCamera, TwoReleasesGoUndergroundAndARebirthComesBackUp) {
    HeadlessGame game;
    // The first release below the street springs back, and the second one goes underground.
    for (const bool enters : {false, true}) {
        Pull(game, -800, 0.5f);
        game.Wait(2);
        EXPECT_EQ(Game().IsInUnderground(), enters);
    }
    EXPECT_LT(Height(), -500);
    EXPECT_EQ(Audio::Volume(Audio::Channel::Music), 0.25f);

    int landings = 0;
    Events::DisPatchEvent("ReSetCameraPosToStart", {.callback = Callback<>::Unowned([&] { ++landings; })});
    game.Wait(2.2f);
    EXPECT_FALSE(Game().IsInUnderground());
    EXPECT_EQ(Audio::Volume(Audio::Channel::Music), 0.5f);
    EXPECT_NEAR(Height(), 0, 1);
    // A second return to the start must not call the callback of the first again, so the count of
    // landings stays at 1.
    Game().m_CameraCtrl->TestReSet();
    game.Wait(2.2f);
    EXPECT_EQ(landings, 1);
}

TEST(WorldCamera, TheReleaseOfAButtonsTapKeepsTheSwitchThatItAskedFor) {
    HeadlessGame game;
    for (const bool underground : {true, false}) {
        // The switch is asked for before the tap, so the tap's release reaches the camera while
        // the switch is under way and must not cancel it.
        Game().ChangeTheViewToTarget(underground);
        game.Tap({20, 1000});
        game.Wait(2);
        EXPECT_EQ(Game().IsInUnderground(), underground);
        EXPECT_EQ(Height() < -1, underground);
    }
}

TEST(WorldCamera, TheTimeMachinesHumEndsWithItsScene) {
    HeadlessGame game;
    constexpr char kHum[] = "sound/sfx_TimeMachineActive";
    // To the underground and back, twice.
    for (int trip = 0; trip < 4; ++trip) {
        Game().ChangeTheViewToTarget(true);
        game.Tap({20, 1000});
        game.Wait(2);
        EXPECT_EQ(Audio::PlayingCount(kHum), 1);

        // This reference turns null when the old scene's controller is destroyed, which is how the
        // wait below knows that the scene has gone.
        const Ref<GameController> left = GameController::_instance;
        game.Tap("ChangeWorldTestButton");
        ASSERT_TRUE(game.WaitFor([&left] { return !left; }, 8));
        game.RunToHome();
        EXPECT_EQ(GameDataUtils.CurrentWorld, trip % 2 == 0 ? 1 : 0);
        EXPECT_EQ(Audio::PlayingCount(kHum), 0) << "after trip " << trip + 1;
    }
}

TEST(WorldCamera, TheIntroSweepZoomsOutAndLandsOnTheGroundFloor) {
    HeadlessGame game;
    bool landed = false;
    Game().m_CameraCtrl->TopMoveToBottom(Callback<>::Unowned([&] { landed = true; }));
    game.Wait(1);
    EXPECT_GT(Camera::Main()->OrthographicSize(), 7);
    EXPECT_FALSE(landed);
    game.Wait(1.3f);
    EXPECT_TRUE(landed);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), 5);
    EXPECT_NEAR(Height(), 0, 1);
}

TEST(PointerDragCamera, ScrollsWhileHeldAndStaysWithinItsLimits) {
    HeadlessGame game;
    // The game's own controller is turned off first, or both would move the same node.
    Game().m_CameraCtrl->SetEnabled(false);
    const Ref<Node> node = Game().m_CameraCtrl->GetNode();
    const auto camera = node->Add<CameraController>();
    camera->InitCameraController(Game().UIMainFactory);
    camera->ReSetCameraTOPMax({0, 1});

    Pull(game, 1400, 3);
    EXPECT_GT(node->WorldPosition().y, 1);
    EXPECT_LE(node->WorldPosition().y, 3);
    Events::DisPatchEvent("ReSetCameraPosToStart");
    game.Wait(2.1f);
    EXPECT_NEAR(node->WorldPosition().y, -2, 1e-4f);
}

}  // namespace
