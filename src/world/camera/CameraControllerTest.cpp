/*
 * Moves the world's camera by polling the input each frame: Drag moves the view at once, Release
 * or Scroll chooses TouchEndOffSet, and Settle eases towards it while nothing is pressed. Switches
 * between tower and underground go through SetView, which changes the target and the flags but not
 * the position. The flights from the roof and SetTagetTo set IsReSet, which keeps Update out until
 * their tween ends. InitCameraController has to come first, since Update does nothing without the
 * tower view; the roof's position arrives separately through ReSetCameraTOPMax.
 */
#include "world/camera/CameraControllerTest.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Properties.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Input.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(CameraControllerTest);

namespace {

/// The settings are made for a screen 2160 high.
constexpr float AxisOffSet = 2160 / kScreenSize.y;
constexpr float kPixelsToAxis = 0.01f;
/// How far above the roof the view can be dragged, and how far outside the view the rows stay active.
constexpr float kTopOvershoot = 5;
constexpr float kActiveMargin = 2.5f;
/// The seconds of a drag that decide how far it flings.
constexpr float kFlingMemory = 0.05f;
/// About one row to a notch of the wheel.
constexpr float kWheelStep = 2;

constexpr float kFlyDownSeconds = 2;
constexpr float kGlideSeconds = 0.5f;
constexpr float kIntroZoom = 1.43f;
constexpr float kIntroLift = 1.6f;
constexpr float kIntroLandingSeconds = 0.2f;

constexpr char kUnlockKey[] = "UnderGroupUnlock";
constexpr char kHum[] = "sfx_TimeMachineActive";
constexpr float kMusicVolume = 0.5f;
constexpr float kDuckedMusicVolume = 0.25f;

void SetMusicUnlessMuted(float volume) {
    // A volume of 0 counts as muted and is left alone. Otherwise going underground, or coming
    // back, would switch on music that had been silenced.
    if (Audio::Volume(Audio::Channel::Music) > 0) Audio::SetVolume(Audio::Channel::Music, volume);
}

void SetTimeMachine(bool on) { Events::DisPatchEvent("UnderGroupTimeMachineAnim", {.isOn = on}); }

void AnnounceView(bool underground) {
    Events::DisPatchEvent(underground ? "SelectWorldToDefault" : "SelectWorldAnimToDefault");
    SetTimeMachine(underground);
}

void ReportOnce(const char* event, const char* preference) {
    // The preference is the record that the event was sent, so the limit of one holds across
    // sessions.
    if (Preferences::GetInt(preference) != 0) return;
    GameController::GAEventNoKey(event);
    Preferences::SetInt(preference, 1);
}

void ReportEntry() {
    // This event is sent at each entry, while the two below are sent once each.
    GameController::GAEventNoKey("worldJump_basement_focus");
    ReportOnce("newPlayer_baseroom_1_firstIn", "FirsToUnderGroupState0");
    if (Game().m_MapRoot->isUnlockUnderground) ReportOnce("newPlayer_baseroom_2_firstIn", "FirsToUnderGroupState1");
}

}  // namespace

void CameraControllerTest::Load(Properties& properties) {
    properties.Read("LerpMul", LerpMul);
    properties.Read("m_TouchSpeed", m_TouchSpeed);
    properties.Read("m_RangeOutSpeed", m_RangeOutSpeed);
    properties.Read("m_OffSet", m_OffSet);
    properties.Read("m_OffSetDuration", m_OffSetDuration);
    properties.Read("m_ChangeUnderGroundDuration", m_ChangeUnderGroundDuration);
}

void CameraControllerTest::InitCameraController(const Ref<UIMainFactory>& towerView) {
    uIMain = towerView;
    BottomPoint = uIMain->CameraBottom->WorldPosition();
    ChangeUnderGroundPoint = uIMain->UnderGroundPoint->WorldPosition();
    // This has to follow the assignment of uIMain, without which SetPointer returns at once.
    SetPointer();

    mainCamera = Find<Camera>("");
    startCameraSize = mainCamera->OrthographicSize();
    uIMain->ActiveTop = Find("ActiveTOP");
    uIMain->ActiveBottom = Find("ActiveButton");
    // With a camera size of 5, the markers sit 7.5 units above and below the centre.
    uIMain->ActiveTop->SetLocalPosition({0, startCameraSize + kActiveMargin});
    uIMain->ActiveBottom->SetLocalPosition({0, -(startCameraSize + kActiveMargin)});

    // The target is set along with the position, so that Settle has nowhere to pull the view.
    TouchEndOffSet = BottomPoint;
    SetPosition(BottomPoint);
    if (const auto uiCamera = Node::FindInScene("UI Camera")) uiCamera->SetWorldPosition(BottomPoint);
    Events::AddKeyEventListener("ReSetCameraPosToStart", {this, &CameraControllerTest::ReSetCameraPosToStart});

    underGroupUnLock = Preferences::GetInt(kUnlockKey) != 0;
    // CheckUnderGroupUnLock returns early for a stored unlock, so the permission has to be set
    // here.
    AllowUnderGroup = underGroupUnLock;
    CheckUnderGroupUnLock();
}

void CameraControllerTest::SetPointer() {
    if (!uIMain) return;
    UnderGroundTOPPoint = uIMain->UnderGroundTOP->WorldPosition();
    UnderGroundBottomPoint = uIMain->UnderGroundBottom->WorldPosition();
}

void CameraControllerTest::CheckUnderGroupUnLock() {
    if (underGroupUnLock) return;
    // One of the three conditions is enough. While none holds, each call evaluates them again;
    // once one has held, the unlock is permanent.
    AllowUnderGroup = Game().m_MapRoot->isUnlockUnderground || GameDataUtils.m_ReSetCount >= 2 ||
                      GameController::CurrentWorldIsNewWorld();
    if (!AllowUnderGroup) return;
    underGroupUnLock = true;
    // The preference that marks this event as sent is also the stored unlock that
    // InitCameraController reads, so this call saves the unlock too.
    ReportOnce("newPlayer_baseroom_1_unlock", kUnlockKey);
}

void CameraControllerTest::Update() {
    if (!uIMain || IsReSet || Game().UIOpenInTop || Game().playerGuideIn) {
        // A gesture cut short by a panel, a guide or a scripted move must not leave speed behind
        // for a later release.
        m_Fling = 0;
        return;
    }
    const float movement = Input::Delta().y;
    switch (Input::Phase()) {
        case Input::TouchPhase::Began: m_Fling = 0; break;
        // Holding still feeds in zeros, so a drag that pauses before the release loses its fling.
        case Input::TouchPhase::Stationary: TrackFling(0); break;
        case Input::TouchPhase::Moved:
            TrackFling(movement);
            Drag(movement);
            break;
        case Input::TouchPhase::Ended:
            // A release without movement is not averaged in. At 60 frames a second that single
            // zero would take away a third of the fling.
            if (movement != 0) TrackFling(movement);
            Release();
            break;
        case Input::TouchPhase::None:
            if (Input::Wheel() != 0) Scroll(Input::Wheel());
            Settle();
            break;
    }
}

void CameraControllerTest::TrackFling(float movement) {
    const float seconds = Time::UnscaledDeltaTime();
    // The movement is converted to a frame of 1/60 second, so the frame rate doesn't change the
    // fling: 20 in 1/30 second counts as 10. The newest frame weighs seconds / 0.05, at most 1,
    // and a frame of no length is skipped to avoid dividing by 0.
    if (seconds > 0) m_Fling = Lerp(m_Fling, movement / (seconds * 60), Clamp01(seconds / kFlingMemory));
}

void CameraControllerTest::Drag(float movement) {
    if (GameDataUtils.IsEventWorld()) AllowUnderGroup = false;
    TouchIsEnd = false;
    quitInUnderGround = false;

    const float MouseAxisY = movement * kPixelsToAxis * AxisOffSet;
    // On a screen 2160 high, a movement of 50 at speed 0.3 shifts the view 0.15 units the opposite
    // way. The speed is the one chosen at the end of the previous call.
    const Vec2 next = ThisPos() - Vec2{0, MouseAxisY * CurrentTouchSpeed * AxisOffSet};
    const float lowest = AllowUnderGroup ? UnderGroundBottomPoint.y : BottomPoint.y;
    // A step that would cross a limit is dropped whole, not shortened. Once the underground is
    // allowed, the lower limit is its bottom even while the tower view is active, which lets a
    // drag reach below the street.
    if (next.y >= lowest && next.y <= TOPPoint.y + kTopOvershoot) SetPosition(next);

    if (inUnderGround) {
        CurrentTouchSpeed = m_TouchSpeed;
        if (ThisPos().y < UnderGroundBottomPoint.y) SetPosition(UnderGroundBottomPoint);
    } else {
        // Outside the tower's range the next step uses the slower speed, and the flag also lets
        // Settle bring the view back.
        RnageOut = ThisPos().y < BottomPoint.y || ThisPos().y > TOPPoint.y;
        CurrentTouchSpeed = RnageOut ? m_RangeOutSpeed : m_TouchSpeed;
    }
}

void CameraControllerTest::Release() {
    if (inUnderGround) {
        ReleaseInUnderground();
    } else {
        ReleaseInTower();
    }
    // The fling is cleared only now because ReleaseInTower needs it for its target.
    m_Fling = 0;
    m_Scrolling = false;
    TouchIsEnd = true;
}

void CameraControllerTest::ReleaseInUnderground() {
    // The mark left by a switch in code is used up here. The release of the tap that caused the
    // switch then settles at the bottom instead of leaving again.
    const bool justArrived = std::exchange(isMoveToUnderGroup, false);
    if (ThisPos().y >= UnderGroundTOPPoint.y && !justArrived) {
        LeaveUnderground();
    } else {
        TouchEndOffSet = UnderGroundBottomPoint;
    }
}

void CameraControllerTest::ReleaseInTower() {
    const float height = ThisPos().y;
    // With the default settings and a screen 2160 high, a fling of -20 coasts 20 * 0.01 * 3 = 0.6
    // units up.
    const Vec2 coastsTo = ThisPos() - Vec2{0, m_Fling * LerpMul * AxisOffSet * m_OffSet};
    if (height >= TOPPoint.y || coastsTo.y >= TOPPoint.y) {
        TouchEndOffSet = TOPPoint;
        return;
    }
    // The view rests on the ground floor if either its present height or the end of its coast is
    // at or below it.
    TouchEndOffSet = height > BottomPoint.y && coastsTo.y > BottomPoint.y ? coastsTo : BottomPoint;
    // The mark is read only when the release is low enough, since the height is tested first. A
    // marked release doesn't count as one of the two needed to enter.
    if (height > ChangeUnderGroundPoint.y || std::exchange(isMoveToUnderGroup, false)) return;
    // The first low release sets the flag and lets the view spring back; the next one enters. The
    // two needn't follow each other directly, as only SetView clears the flag.
    if (std::exchange(firsInUnderGround, true)) EnterUnderground();
}

void CameraControllerTest::Scroll(float notches) {
    if (inUnderGround) {
        // Underground, a turn upwards leaves and a turn downwards does nothing. In the tower the
        // wheel stops at the ground floor and can't enter.
        if (notches > 0) LeaveUnderground();
        return;
    }
    // Further notches add to the target, not to the position still on its way: three quick ones
    // from 10 aim at 12, 14 and 16.
    const float from = m_Scrolling ? TouchEndOffSet.y : ThisPos().y;
    // The lower bound is applied last, so the ground floor wins if the roof's point lies below it,
    // a case in which std::clamp would be undefined.
    TouchEndOffSet = {BottomPoint.x, std::max(BottomPoint.y, std::min(from + notches * kWheelStep, TOPPoint.y))};
    m_Scrolling = true;
    TouchIsEnd = true;
}

void CameraControllerTest::Settle() {
    if (!RnageOut && !TouchIsEnd) return;
    const bool isBrisk = inUnderGround || quitInUnderGround || m_Scrolling;
    // At 60 frames a second, the default rates cover about 15 percent of the remaining way per
    // frame when brisk, and 5 percent otherwise.
    const float rate = isBrisk ? m_ChangeUnderGroundDuration : m_OffSetDuration;
    SetPosition(Lerp(ThisPos(), TouchEndOffSet, Clamp01(rate * Time::DeltaTime())));
}

void CameraControllerTest::SetView(bool underground) {
    inUnderGround = underground;
    quitInUnderGround = !underground;
    firsInUnderGround = false;
    RnageOut = false;
    TouchEndOffSet = underground ? UnderGroundBottomPoint : BottomPoint;
    SwitchUnderGroupBGM(underground);
}

void CameraControllerTest::EnterUnderground() {
    SetView(true);
    Game().UpdateFixedUnderGroupButtonState(true);
    AnnounceView(true);
    ReportEntry();
}

void CameraControllerTest::LeaveUnderground() {
    SetView(false);
    isMoveToUnderGroup = false;
    // SetView has just cleared this flag. Setting it again lets Settle start even if no release
    // has set TouchIsEnd.
    RnageOut = true;
    Game().UpdateFixedUnderGroupButtonState(false);
    AnnounceView(false);
}

void CameraControllerTest::ChangeTheViewToTarget(bool toUnderGroup) {
    SetView(toUnderGroup);
    // The mark is needed in both directions. On the way up, the tap's release finds the camera
    // still low and would otherwise count towards entering again.
    isMoveToUnderGroup = true;
    AnnounceView(toUnderGroup);
}

void CameraControllerTest::MoveViewToUnderGroup() {
    SetView(true);
    isMoveToUnderGroup = true;
    Events::DisPatchEvent("SelectWorldToDefault");
    // A tween carries the view because Settle doesn't run while a guide is active. The time
    // machine starts once the view has arrived.
    Glide(UnderGroundBottomPoint, kGlideSeconds).OnComplete([] { SetTimeMachine(true); });
}

void CameraControllerTest::SwitchUnderGroupBGM(bool active) {
    // A repeated call changes nothing, so the hum isn't started twice, and OnDestroy leaves the
    // volume alone if the view was in the tower.
    if (std::exchange(currentUnderGroupBGMActive, active) == active) return;
    if (active) {
        SetMusicUnlessMuted(kDuckedMusicVolume);
        GameController::PlaySoundLoop(kHum, true);
    } else {
        ReStorBGMVolume();
        GameController::StopSound(kHum);
    }
}

void CameraControllerTest::ReStorBGMVolume() { SetMusicUnlessMuted(kMusicVolume); }

Tween CameraControllerTest::Glide(Vec2 to, float seconds) {
    return Tween::MoveWorld(m_Node, to, seconds).SetEase(EaseType);
}

void CameraControllerTest::ReSetCameraPosToStart(const CEventObj& payload) {
    // The underground's flags, music and button state are ended first, or they would still apply
    // once the camera is at the roof.
    if (inUnderGround) LeaveUnderground();
    IsReSet = true;
    SetPosition(TOPPoint);
    Game().OpenCameraMask(true);
    // A call without a callback keeps one still waiting from an interrupted flight, which then
    // runs at the new landing.
    if (payload.callback) finishCallback = payload.callback;
    const auto landed = [this] {
        // The target is moved to the ground floor before input returns; otherwise Settle could
        // pull the view towards an older one.
        TouchEndOffSet = BottomPoint;
        IsReSet = false;
        Game().OpenCameraMask(false);
        std::exchange(finishCallback, {})();
    };
    // An earlier flight is stopped so that two tweens don't move the node at once.
    m_FlyDown.Kill();
    m_FlyDown = Glide(BottomPoint, kFlyDownSeconds).OnComplete({this, landed});
}

void CameraControllerTest::TestReSet() { ReSetCameraPosToStart({}); }

void CameraControllerTest::TopMoveToBottom(Callback<> moveOver) {
    IsReSet = true;
    SetPosition(TOPPoint);
    // The size is read before the zoom below changes it. At size 5 the camera stops 1.6 units
    // above the ground floor.
    const Vec2 hover = BottomPoint + Vec2{0, mainCamera->OrthographicSize() / 5 * kIntroLift};
    mainCamera->SetOrthographicSize(startCameraSize * kIntroZoom);
    if (Game().FixedUIMain) Game().FixedUIMain->StartBeginAnim();

    const auto landed = [this, moveOver] {
        TouchEndOffSet = BottomPoint;
        IsReSet = false;
        moveOver();
        Game().MainIsActive = true;
    };
    // The flight to the hover point takes 2 seconds. The drop to the ground floor and the return
    // to the normal size then share the last 0.2 seconds.
    Tween::Sequence(this)
        .Append(Glide(hover, kFlyDownSeconds))
        .Append(Tween::MoveWorld(m_Node, BottomPoint, kIntroLandingSeconds))
        .Join(Tween::Value(startCameraSize * kIntroZoom, startCameraSize, kIntroLandingSeconds,
                           {mainCamera, &Camera::SetOrthographicSize}))
        .OnComplete({this, landed});
}

void CameraControllerTest::SetTagetTo(Vec2 position) {
    IsReSet = true;
    // Settle aims at the same point as the tween, so the view stays there when input returns.
    TouchEndOffSet = position;
    Glide(position, kGlideSeconds).OnComplete({this, [this] { IsReSet = false; }});
}
