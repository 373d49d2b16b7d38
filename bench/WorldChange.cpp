// A world change in the window, frame by frame: the door closes over the home screen, the scene changes behind it to
// the journey's, on which the door opens; later the other world's scene comes in under the curtain.

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "Measure.h"
#include "WindowedGame.h"
#include "engine/scene/Scenes.h"
#include "game/controller/GameController.h"
#include "world/camera/CameraControllerTest.h"

namespace {

constexpr int kRoundTrips = 5;

/// The longest frame of each part of one world change, and the last one.
struct Change {
    Elapsed behindTheDoor;
    Elapsed whileItMoves;
    /// The frame in which the time check closes, the new world's game starts and its home screen takes taps.
    Elapsed arrives;
    int changesOfScene = 0;
};

/// As HeadlessGame::RunToHome waits for it: the new world's game has started and the curtain has gone.
bool IsAtHomeAgain(const Ref<GameController>& left) {
    if (left || !GameController::_instance || Game().CurrentTime() == 0 || Game().m_CameraCtrl->IsReSet) return false;
    const std::string top = HeadlessGame::Top();
    return top != "UI_CheckNetWorkPanel" && top != "UI_CameraMask" && top != "UI_ChangeWorldPanel";
}

/// A frame in which the scene changes is behind the closed door or the curtain: the screen before it showed nothing
/// else, so it is the time that they stand still. Any other frame in which a leaf of the door is somewhere else than
/// in the frame before, or appears or goes, is one in which the door moves. The journey's own frames and the first one
/// at home are in neither; that first one, in which the new world arrives, is counted on its own.
Change ChangeWorld(WindowedGame& game, int world) {
    Change change;
    const Ref<GameController> left = GameController::_instance;
    left->OpenChangeWorldPanel(world, true, 0, true);
    const auto doorAt = [&game] {
        const Ref<Node> leaf = game.Visible("Transitions/Left");
        return leaf ? std::optional(HeadlessGame::PointOf(*leaf)) : std::nullopt;
    };
    std::optional<Vec2> door = doorAt();
    for (int frame = 0; !IsAtHomeAgain(left); ++frame) {
        if (frame == 60 * HeadlessEngine::kFramesPerSecond) throw std::runtime_error("the world did not change");
        const std::string scene = Scenes::ActiveName();
        const Elapsed took = Time([&] { game.RunAndDrawFrame(); });
        change.arrives = took;
        const std::optional<Vec2> now = doorAt();
        if (Scenes::ActiveName() != scene) {
            ++change.changesOfScene;
            change.behindTheDoor.wall = std::max(change.behindTheDoor.wall, took.wall);
            change.behindTheDoor.own = std::max(change.behindTheDoor.own, took.own);
        } else if (now != door) {
            change.whileItMoves.wall = std::max(change.whileItMoves.wall, took.wall);
            change.whileItMoves.own = std::max(change.whileItMoves.own, took.own);
        }
        door = now;
    }
    return change;
}

void WorldChange(benchmark::State& state) {
    WindowedGame game;
    game.SettleAtHome();
    std::vector<Elapsed> behind;
    std::vector<Elapsed> moving;
    std::vector<Elapsed> arriving;
    int changesOfScene = 0;
    Sample(state, [&] {
        for (const int world : {1, 0}) {
            const Change change = ChangeWorld(game, world);
            behind.push_back(change.behindTheDoor);
            moving.push_back(change.whileItMoves);
            arriving.push_back(change.arrives);
            changesOfScene += change.changesOfScene;
            game.SettleAtHome();
        }
    });
    const auto note = [&](const std::vector<Elapsed>& frames) {
        return fmt::format("the median of {} world changes {:.1f} ms", frames.size(), Median(frames).wall);
    };
    Report::Add("a world change, the longest frame behind the closed door or the curtain", Longest(behind), 100,
                fmt::format("{}; {} changes of scene", note(behind), changesOfScene));
    Report::Add("the same, the longest frame while the door moves", Longest(moving), 33, note(moving));
    Report::Add("the same, the longest frame in which the new world arrives", Longest(arriving), 33, note(arriving));
}
MEASURE(WorldChange, kRoundTrips);

}  // namespace
