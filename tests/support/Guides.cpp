/*
 * Finds where the tutorial overlay takes a tap, runs frames until it does, and taps there, for one
 * step or until the guide ends. AwaitStep settles the screen and picks the point, TakeStep passes
 * that point to the engine, and Follow repeats this until no point comes back. The overlay is
 * looked up afresh each time, so nothing is remembered between steps.
 */
#include "support/Guides.h"

#include <stdexcept>

#include "engine/scene/Camera.h"
#include "engine/ui/Input.h"
#include "game/controller/GameController.h"
#include "support/HeadlessEngine.h"
#include "tutorial/PlayerGuideController.h"
#include "tutorial/spotlight/CircleGuidanceController.h"

namespace Guides {
namespace {

constexpr float kPatienceSeconds = 10;
/// No spotlight reaches the screen's edge.
constexpr Vec2 kEdge{2, kScreenSize.y / 2};

Ref<PlayerGuideController> Overlay() { return GameController::_instance ? Game().playerGuideController : nullptr; }

std::optional<Vec2> PointToTap(Aim aim) {
    const Ref<PlayerGuideController> overlay = Overlay();
    // While this node is active no point is given, whatever else the overlay shows, so AwaitStep
    // keeps waiting.
    if (overlay->Find("DelayMaskShiled")->IsActive()) return std::nullopt;
    if (const auto spotlight = overlay->Spotlight(); spotlight->IsActiveAndEnabled()) {
        if (!spotlight->IsWaitingForPress()) return std::nullopt;
        // ScreenRect counts y from the bottom but a tap counts it from the top: a middle at y =
        // 500 is tapped at 1920 - 500 = 1420.
        const Vec2 middle = spotlight->targetRect()->ScreenRect().Center();
        return aim == Aim::Hole ? Vec2{middle.x, kScreenSize.y - middle.y} : kEdge;
    }
    for (const char* arrow : {"UIRoot/tipsBox_Tr/Next", "UIRoot/tipsBox2_Tr/Next"}) {
        if (overlay->Find(arrow)->IsActive()) return kScreenSize / 2;
    }
    return std::nullopt;
}

}  // namespace

bool IsShowing() {
    const Ref<PlayerGuideController> overlay = Overlay();
    if (!overlay || !overlay->IsRunning()) return false;
    // At half the height a point reads the same from the top and from the bottom, so kEdge serves
    // HitTest and Tap alike.
    const Ref<Node> top = Input::HitTest(kEdge);
    return GameController::GetCurrentPanelName() == overlay->GetNode()->Name() ||
           (top && top->IsUnder(*overlay->GetNode()));
}

std::optional<Vec2> AwaitStep(HeadlessEngine& game, Aim aim) {
    // The check of the network time covers the first guide for a moment.
    const auto isSettled = [aim] {
        // With no guide showing, the wait goes on only if one is running underneath the network
        // check. Any other panel on top settles it with no point.
        return IsShowing()
                   ? PointToTap(aim).has_value()
                   : !Game().IsGuideRunning() || GameController::GetCurrentPanelName() != "UI_CheckNetWorkPanel";
    };
    if (!Overlay()) return std::nullopt;
    if (!isSettled() && !game.WaitFor(isSettled, kPatienceSeconds)) throw std::runtime_error("the guide takes no tap");
    return IsShowing() ? PointToTap(aim) : std::nullopt;
}

bool TakeStep(HeadlessEngine& game, Aim aim) {
    const std::optional<Vec2> point = AwaitStep(game, aim);
    if (point) game.Tap(*point);
    return point.has_value();
}

int Follow(HeadlessEngine& game) {
    constexpr int kMostSteps = 100;
    int steps = 0;
    while (TakeStep(game)) {
        // A hundred steps are let through; the throw comes after the 101st tap.
        if (++steps > kMostSteps) throw std::runtime_error("the guide does not end");
    }
    return steps;
}

}  // namespace Guides
