/*
 * Lets a figure switch between random behaviour, a tap reaction and, at the top level, flights.
 * Below that level a tap plays one special animation and CarryOn resumes the routine; at it, both
 * a tap and MoveingTran lead to MaxLevelCounselorFlyAniamtion, and Land ends the flight.
 * isClickAciotn stays raised for the whole flight and turns away taps and moves meanwhile.
 */
#include "upgrades/CounselorAction.h"

#include "engine/animation/Figure.h"
#include "engine/ui/PointerTrigger.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(CounselorAction);

namespace {

constexpr float kCounselorSpeed = 400;

}  // namespace

void CounselorAction::Awake() {
    HumanRandomAction::Awake();
    Find("TriggerArea")->GetOrAdd<PointerTrigger>()->down.Add({this, &CounselorAction::OnTapped});
}

void CounselorAction::InitHumanState(bool isTopVip) {
    speed = kCounselorSpeed;
    isClickAciotn = false;
    HumanRandomAction::InitHumanState(isTopVip);
}

void CounselorAction::OnTapped() {
    if (isClickAciotn) return;
    Interrupt();
    GameController::PlayWorldSound("PatronVoice");
    if (isMaxCounselor()) return Pop({this, &CounselorAction::MaxLevelCounselorFlyAniamtion});

    Pop();
    const std::string special = "special_" + std::to_string(counselorLevel);
    _skeletonGraphic->SetTimeScale(animOriginTimeScale);
    _skeletonGraphic->Play(special, false, {this, &CounselorAction::CarryOn}, SpecialAnimEvent(special));
}

void CounselorAction::MoveingTran(Callback<> EndMoveing) {
    if (isClickAciotn) return;
    _humanState = ActionState::moving;
    // EndMoveing is not called for a flight; Land carries on instead.
    if (isMaxCounselor()) return MaxLevelCounselorFlyAniamtion();
    HumanRandomAction::MoveingTran(std::move(EndMoveing));
}

void CounselorAction::MaxLevelCounselorFlyAniamtion() {
    // Tests and raises the flag in one step, so a start requested twice flies once.
    if (std::exchange(isClickAciotn, true)) return;
    const auto cruise = [this] {
        _skeletonGraphic->SetTimeScale(animOriginTimeScale);
        _skeletonGraphic->Play("walk_2", true);
    };
    _skeletonGraphic->SetTimeScale(animTimeScale);
    _skeletonGraphic->Play("prewalk", false, {this, cruise});
    Moving({this, &CounselorAction::Land});
}

void CounselorAction::Land() {
    _skeletonGraphic->SetTimeScale(animTimeScale);
    _skeletonGraphic->Play("afterwalk", false, {this, [this] { _skeletonGraphic->SetTimeScale(animOriginTimeScale); }});
    // Lowered before CarryOn, or a move begun by RandomBehaviour would be refused in MoveingTran.
    isClickAciotn = false;
    CarryOn();
}

void CounselorAction::CarryOn() {
    isStopActionInClick = false;
    RandomBehaviour();
}
