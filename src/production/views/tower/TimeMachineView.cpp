/*
 * Lets the player pick one of two worlds on a screen and travel there, and keeps the cellar around
 * that screen in its closed or open form. Select is the one place that changes the selection, so
 * the world's name, the effects and the travel button stay in step whether a button, a swipe or an
 * event asked for the change. TravelTo adds the animations and hands the journey to the game
 * controller. Awake has to run first, because the other methods use the nodes that it finds.
 */
#include "production/views/tower/TimeMachineView.h"

#include <fmt/core.h>

#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/figures/HumanRandomAction.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(TimeMachineView);

namespace {

constexpr int kMainWorld = 0;
constexpr int kUnderground = 1;
// In the units of Input::Position. A move of exactly 100 is not yet a swipe.
constexpr float kSwipeDistance = 100;
/// How long the machine runs before the transition covers it.
constexpr float kWarmUpSeconds = 2.6f;
constexpr const char* kTravelledKey = "ChangeMapFirst";

bool IsHere(int world) { return world == static_cast<int>(GameDataUtils.worldType); }

}  // namespace

void TimeMachineView::Awake() {
    underGroupState_0 = Find("State_0");
    underGroupState_1 = Find("State_1");
    underGroupTimeMachine = Find<Animation>("State_1/BG_0/jiqi");
    selectWorldAnim = Find<Animation>("State_1/SelectWorld");

    // Each of these buttons lies under State_1, so they can be pressed only while the open cellar
    // is shown.
    const auto wire = [this](std::string_view name, Callback<> action) {
        return GameController::WireButton(underGroupState_1->Find<Button>(name), std::move(action));
    };
    changeWorldButton = wire("ChangeWorldTestButton", {this, &TimeMachineView::Visit});
    wire("ChangeWorldLButton", {this, &TimeMachineView::SelectOther});
    wire("ChangeWorldRButton", {this, &TimeMachineView::SelectOther});
    wire("UnderGroupBackButton", [] { Game().ChangeTheViewToTarget(false); });
    const auto swipe = selectWorldAnim->Get<PointerTrigger>();
    swipe->down.Add({this, [this] { selectDownPos = Input::Position(); }});
    swipe->up.Add({this, &TimeMachineView::EndSwipe});

    Events::AddKeyEventListener("SelectWorldToDefault", {this, &TimeMachineView::SelectWorldToDefault});
    Events::AddKeyEventListener("SelectWorldAnimToDefault", {this, &TimeMachineView::SelectWorldAnimToDefault});
    Events::AddKeyEventListener("UnderGroupTimeMachineAnim", {this, &TimeMachineView::UnderGroupTimeMachineAnim});
    Events::AddKeyEventListener("BackToMainWorld", {this, [this] { TravelTo(kMainWorld); }});
    // The screen starts on a world that the player is not in: 1 from world 0, and 0 from anywhere
    // else.
    Select(IsHere(kMainWorld) ? kUnderground : kMainWorld);
}

void TimeMachineView::Start() {
    Find<HumanRandomAction>("DoctorParent/doctor")->InitHumanState(false);
    Find<HumanRandomAction>("TurtleParent/Turtle")->InitHumanState(false);
}

Ref<Node> TimeMachineView::CurrentState() const {
    return GameDataUtils.isOpenTheTimeMachine ? underGroupState_1 : underGroupState_0;
}

void TimeMachineView::ShowState() {
    const Ref<Node> shown = CurrentState();
    for (const Ref<Node>& state : {underGroupState_0, underGroupState_1}) state->SetActive(state == shown);
    // The two residents are looked up outside both states, so they stay visible in either and only
    // have to be moved to the floor of the one shown.
    for (const char* residents : {"DoctorParent", "TurtleParent"}) {
        Find(residents)->SetWorldPosition(shown->Find("FloorPoint")->WorldPosition());
    }
}

Vec2 TimeMachineView::ViewPoint() const { return CurrentState()->Find("ViewPoint")->WorldPosition(); }

void TimeMachineView::PlayBoiler(bool isOverload, Callback<> afterFirstPass) {
    const auto boiler = underGroupState_0->Find<Animation>("guolu");
    const char* clip = isOverload ? "animation" : "animation2";
    boiler->PlayForward(clip);
    // A new pass drops a callback that still waits from the last one, even when this call brings
    // none of its own.
    m_BoilerPass.Stop();
    if (afterFirstPass) m_BoilerPass = Routines::After(boiler->Length(clip), std::move(afterFirstPass));
}

void TimeMachineView::UpdateTexts() {
    underGroupState_0->Find<Text>("UnLockTips")->SetKey("UnderGroupTxt_1");
    selectWorldAnim->Find<Text>("WorldNameText")->SetKey(fmt::format("WorldName_{}", currentWorld));
}

void TimeMachineView::Select(int world) {
    currentWorld = world;
    selectWorldAnim->Find("flashscreen_effects1")->SetActive(world == kMainWorld);
    selectWorldAnim->Find("flashscreen_effects2")->SetActive(world == kUnderground);
    // The travel button is closed for the world the player is already in, the same case that Visit
    // turns away.
    GameController::CloseOpenButton(!IsHere(world), changeWorldButton);
    UpdateTexts();
}

void TimeMachineView::SelectOther() {
    Select(currentWorld == kMainWorld ? kUnderground : kMainWorld);
    GameController::PlaySound("sfx_TimeMachineButton");
}

void TimeMachineView::EndSwipe() {
    // Only the length of the move counts, not its direction.
    if ((Input::Position() - selectDownPos).Length() > kSwipeDistance) SelectOther();
}

void TimeMachineView::Visit() {
    if (IsHere(currentWorld)) return;
    GameController::ActivityDesignData_Statistics("event_entrance_firstClick");
    TravelTo(currentWorld);
    // The key is written after the first trip to either world, but only a trip underground sends
    // the event. A first trip to world 0 uses up the mark without it.
    if (Preferences::GetInt(kTravelledKey) != 0) return;
    if (currentWorld == kUnderground) GameController::GAEventNoKey("newPlayer_baseroom_2_goMap1First");
    Preferences::SetInt(kTravelledKey, 1);
}

void TimeMachineView::TravelTo(int world) {
    // BackToMainWorld comes here without a choice on the screen, so the selection has to follow
    // the destination. For Visit it already matches.
    Select(world);
    Find<ParticleSystem>("particle_smok")->Play();
    selectWorldAnim->PlayForward("SelectWorld_anim_1");
    underGroupTimeMachine->PlayForward("Transitions");
    Game().OpenChangeWorldPanel(world, true, kWarmUpSeconds, true);
}

void TimeMachineView::SelectWorldToDefault() {
    // During an activity the underground is offered unless the player is there. Otherwise it is
    // offered only from world 0 and once unlocked; without the unlock, world 0 is selected in
    // world 0 and the travel button stays closed.
    const bool offerUnderground = ActivityController::Instance().isInActivity
                                      ? !IsHere(kUnderground)
                                      : IsHere(kMainWorld) && Game().m_MapRoot->isUnlockUnderground;
    Select(offerUnderground ? kUnderground : kMainWorld);
    selectWorldAnim->PlayForward("SelectWorld_anim");
}

void TimeMachineView::SelectWorldAnimToDefault() { selectWorldAnim->Pose("SelectWorld_anim", 0); }

void TimeMachineView::UnderGroupTimeMachineAnim(const CEventObj& event) {
    if (!event.isOn) return;
    underGroupTimeMachine->PlayForward("admission", {this, [this] { underGroupTimeMachine->PlayForward("standby"); }});
}
