#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Camera;
class UIMainFactory;
struct CEventObj;

/// The world's camera. It follows a drag up and down the tower, coasts and settles after it, switches between the
/// tower and the area below the street, and runs the scripted moves. Positions are in world units.
///
/// Attributes: LerpMul, m_TouchSpeed, m_RangeOutSpeed, m_OffSet, m_OffSetDuration, m_ChangeUnderGroundDuration.
/// Its node needs a Camera, and the children "ActiveTOP" and "ActiveButton".
class CameraControllerTest : public Component {
public:
    void Load(Properties& properties) override;
    /// Takes its limits from the tower view's markers, and goes to the ground floor.
    void InitCameraController(const Ref<UIMainFactory>& towerView);
    /// Reads the underground's markers again.
    void SetPointer();
    void ReSetCameraTOPMax(Vec2 position) { TOPPoint = position; }
    Vec2 ThisPos() const { return m_Node->WorldPosition(); }

    /// Opens the area below the street for dragging, once it has been earned.
    void CheckUnderGroupUnLock();
    bool IsInUnderGround() const { return inUnderGround; }
    /// The switch for a button: the camera sets off with the release of the tap on it.
    void ChangeTheViewToTarget(bool toUnderGroup);
    /// The switch for a guide, which has the input turned off.
    void MoveViewToUnderGroup();
    /// Ducks the music under the time machine's hum, or ends that.
    void SwitchUnderGroupBGM(bool active);
    static void ReStorBGMVolume();

    /// The listener of "ReSetCameraPosToStart": flies down from the roof, then runs the payload's callback.
    void ReSetCameraPosToStart(const CEventObj& payload);
    void TestReSet();
    /// The first guide's sweep from the roof, zoomed out.
    void TopMoveToBottom(Callback<> moveOver);
    void SetTagetTo(Vec2 position);
    void SetCameraPosToStart() { SetPosition(TouchEndOffSet = BottomPoint); }

    /// A scripted move is running, and input is ignored.
    bool IsReSet = false;

private:
    void Update() override;
    /// Sounds outlive scenes: a hum left on would loop on in the next world.
    void OnDestroy() override { SwitchUnderGroupBGM(false); }
    void SetPosition(Vec2 position) { m_Node->SetWorldPosition(position); }
    Tween Glide(Vec2 to, float seconds);

    void TrackFling(float movement);
    void Drag(float movement);
    void Release();
    void ReleaseInUnderground();
    void ReleaseInTower();
    void Scroll(float notches);
    void Settle();

    void SetView(bool underground);
    void EnterUnderground();
    void LeaveUnderground();

    /// Scales the last movement of a drag, as m_OffSet does, into the distance that the view coasts.
    float LerpMul = 0.01f;
    float m_OffSet = 3;
    /// How fast a drag moves the view inside the tower's limits, and beyond them.
    float m_TouchSpeed = 0.3f;
    float m_RangeOutSpeed = 0.1f;
    /// How fast the view settles in the tower, and in, into and out of the underground: rates per second.
    float m_OffSetDuration = 3;
    float m_ChangeUnderGroundDuration = 9;
    Ease EaseType = Ease::InOutQuart;

    Ref<UIMainFactory> uIMain;
    Ref<Camera> mainCamera;
    float startCameraSize = 5;

    /// Where the view rests: at the roof, on the ground floor, and below the street.
    Vec2 TOPPoint;
    Vec2 BottomPoint;
    Vec2 UnderGroundBottomPoint;
    /// A release below the first enters the underground, and one above the second leaves it.
    Vec2 ChangeUnderGroundPoint;
    Vec2 UnderGroundTOPPoint;
    /// Where the view is settling.
    Vec2 TouchEndOffSet;

    float CurrentTouchSpeed = 0;
    /// The drag's movement per frame over its last few frames. A mouse rarely moves in the very frame of its release.
    float m_Fling = 0;
    /// The view is settling after a turn of the wheel.
    bool m_Scrolling = false;
    bool RnageOut = false;
    bool TouchIsEnd = false;

    bool AllowUnderGroup = false;
    bool underGroupUnLock = false;
    bool inUnderGround = false;
    bool quitInUnderGround = false;
    /// Code has switched the view, and the next release must not switch it back.
    bool isMoveToUnderGroup = false;
    /// One release below the street has been seen: it takes a second one to enter.
    bool firsInUnderGround = false;
    bool currentUnderGroupBGMActive = false;

    Tween m_FlyDown;
    Callback<> finishCallback;
};
