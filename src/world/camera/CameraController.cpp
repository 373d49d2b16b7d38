/*
 * Scrolls the camera by polling the touch phase each frame. A press stores the pointer's height,
 * Drag moves the view and leaves its last step in Acceleration_Y, Release turns that step into a
 * target, and Settle eases towards the target while nothing is pressed. The flight from top to
 * bottom sets IsReSet, which suspends all of this until it lands.
 */
#include "world/camera/CameraController.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Input.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/tower/UIMainFactory.h"

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float kActiveMargin = 1.5f;
constexpr float kDeadZone = 0.05f;
constexpr float kTopSpeed = 2;
/// Beyond the limits a drag and a coast are cut down to these shares of the speed.
constexpr float kOutsideDrag = 0.08f;
constexpr float kOutsideCoast = 0.4f;
constexpr float kShortestCoast = 0.2f;
constexpr float kFlyDownSeconds = 2;

}  // namespace

void CameraController::Load(Properties& properties) {
    properties.Read("m_OffSet", m_OffSet);
    properties.Read("m_OffSetDuration", m_OffSetDuration);
}

void CameraController::InitCameraController(const Ref<UIMainFactory>& towerView) {
    MainCamera = Find<Camera>("");
    // The markers are children of the camera's node, so they stay this far above and below its
    // centre as it moves.
    const float reach = MainCamera->OrthographicSize() + kActiveMargin;
    towerView->ActiveTop = Find("ActiveTOP");
    towerView->ActiveBottom = Find("ActiveButton");
    towerView->ActiveTop->SetLocalPosition({0, reach});
    towerView->ActiveBottom->SetLocalPosition({0, -reach});
    Events::AddKeyEventListener("ReSetCameraPosToStart", {this, &CameraController::ReSetCameraPosToStart});
}

void CameraController::Update() {
    if (!MainCamera || IsReSet) return;
    const Input::TouchPhase phase = Input::Phase();
    if (phase == Input::TouchPhase::Began) {
        TouchBeginPosition = PointerHeight();
    } else if (phase == Input::TouchPhase::Ended) {
        // A press and a release are handled before the test for open panels, so a release still
        // gets its target then. Dragging and settling wait.
        Release();
    } else if (Game().UIOpenInTop || Game().playerGuideIn) {
        return;
    } else if (phase == Input::TouchPhase::None) {
        Settle();
    } else {
        Drag();
    }
}

float CameraController::PointerHeight() const { return MainCamera->ScreenToWorld(Input::Position()).y; }

void CameraController::Drag() {
    // The pointer's world height shifts with the camera, so a step inside the limits also shrinks
    // this distance. A pointer 3 units off moves the view by 2, then by 1, and then the pressed
    // point is under it again.
    const float distance = PointerHeight() - TouchBeginPosition;
    Acceleration_Y = std::abs(distance) <= kDeadZone ? 0 : std::clamp(distance, -kTopSpeed, kTopSpeed);
    // The target is reset to the present position, so that one left from an earlier coast doesn't
    // survive the drag.
    Vec2 position = OffsetOfAcceleration = ThisPos();
    if (position.y > CameraMax_Y) {
        // Above the upper limit a step shrinks to 8 percent: at 25, a speed of -2 leads to 25.16.
        // The view stops 2 units above the limit.
        position.y = std::min(position.y - Acceleration_Y * kOutsideDrag, CameraMax_Y + Camera_OffsetMax);
    } else if (position.y >= CameraMin_Y) {
        position.y = std::max(position.y - Acceleration_Y, CameraMin_Y);
    }
    m_Node->SetWorldPosition(position);
}

void CameraController::Release() {
    const Vec2 position = ThisPos();
    if (position.y < CameraMin_Y || position.y > CameraMax_Y) {
        OffsetOfAcceleration = position - Vec2{0, Acceleration_Y * kOutsideCoast};
        return;
    }
    // With m_OffSet at 10, a last step of 0.5 coasts 5 units down, from 10 to 5. The lower limit
    // is applied here; the upper one is left to Settle.
    OffSetY = -Acceleration_Y * m_OffSet;
    OffsetOfAcceleration = {position.x, std::max(position.y + OffSetY, CameraMin_Y)};
}

void CameraController::Settle() {
    const float highest = CameraMax_Y + Camera_OffsetMax;
    if (ThisPos().y > highest) {
        OffsetOfAcceleration = {0, highest - std::abs(Acceleration_Y)};
    } else if (ThisPos().y < CameraMin_Y) {
        OffsetOfAcceleration = {0, CameraMin_Y};
    }
    // A release after a still pointer leaves a length of 0, and the view stays where it is.
    if (std::abs(OffSetY) < kShortestCoast) return;
    // Each frame covers a share of the remaining way, about 5 percent at 60 frames a second and a
    // rate of 3. The clamp keeps a long frame from overshooting.
    m_Node->SetWorldPosition(Lerp(ThisPos(), OffsetOfAcceleration, Clamp01(m_OffSetDuration * Time::DeltaTime())));
}

void CameraController::ReSetCameraPosToStart(const CEventObj& payload) { TopMoveToBottom(payload.callback); }

void CameraController::TopMoveToBottom(Callback<> moveOver) {
    IsReSet = true;
    m_Node->SetWorldPosition({0, CameraMax_Y});
    const auto landed = [this, moveOver] {
        // Input is released before the callback runs, so a callback that starts another flight
        // doesn't have its IsReSet cleared afterwards.
        IsReSet = false;
        moveOver();
    };
    Tween::MoveWorld(m_Node, {0, CameraMin_Y}, kFlyDownSeconds).SetEase(EaseType).OnComplete({this, landed});
}
