/*
 * Drives the guides one step at a time. ExecuteGuide calls the guide's dispatcher, and RunStep
 * picks from a guide's steps the one at the saved index. A tap then moves that index on and either
 * runs ExecuteGuide again or closes the overlay. Whatever a step leaves for later is tied to
 * m_StepSerial, which changes with each new step and on exit, so late animations and timers cannot
 * act on a step that is over.
 */
#include "tutorial/PlayerGuideController.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(PlayerGuideController);

namespace {

// Rests on the order of GuideType: the guides declared before UnlockMap2 run in the main world
// only.
bool RunsInThisWorld(GuideType guide) { return guide >= GuideType::UnlockMap2 || GameDataUtils.IsMainWorld(); }

}  // namespace

void PlayerGuideController::ExecuteGuide(GuideType guide, bool isInitGuideObj) {
    using Self = PlayerGuideController;
    // Indexed by the value of GuideType, so the order here must match the enum's.
    static constexpr std::array kDispatchers{
        &Self::NormalGuideIndex,      &Self::MilestonGuideIndex,
        &Self::VipGuideIndex,         &Self::BoosterGuideIndex,
        &Self::RebirthGuideIndex,     &Self::TurnableGuideIndex,
        &Self::CounselorGuideIndex,   &Self::GoldTicketGuideIndex,
        &Self::ChestGuideIndex,       &Self::HuntGuideIndex,
        &Self::FameGuideIndex,        &Self::UnlockMap2GuideIndex,
        &Self::InMap2GuideIndex,      &Self::VipSkillGuideIndex,
        &Self::InvitePanelGuideIndex, &Self::FirstUnlockActivityGuideIndex,
    };
    if (!RunsInThisWorld(guide)) return CloseCurrentPanel();

    m_Guide = guide;
    // Raised before the new step sets anything up, so that callbacks of the previous one are
    // already dead.
    ++m_StepSerial;
    if (isInitGuideObj) initCloseAllGuideObj();
    OpenDelayTouchShiled();
    (this->*kDispatchers.at(static_cast<size_t>(guide)))();
}

void PlayerGuideController::RunStep(std::initializer_list<Step> steps) {
    // With three steps, 0 to 2 run and 3 closes the overlay. A negative index turns into a huge
    // one and closes it too.
    const auto index = static_cast<size_t>(GameDataUtils.GuideProgress(m_Guide).StepIndex);
    // An empty overlay would be the panel that the next close hits, in place of the one that the player sees.
    if (index >= steps.size()) return CloseCurrentPanel();
    // Set before the step runs, so that a step which ends in OnExitMoveType leaves it false.
    m_IsRunning = true;
    (this->*steps.begin()[index])();
}

void PlayerGuideController::Advance() const {
    GameController::AddNewPlayerGuideDicStepIndex(GameState::GuideTypeName.at(static_cast<size_t>(m_Guide)));
}

void PlayerGuideController::AdvanceAndContinue() {
    // Has to come before Continue, which reads the saved index again and would otherwise repeat
    // this step.
    Advance();
    SetBusy(false);
    Continue();
}

void PlayerGuideController::CloseCurrentPanel() {
    initCloseAllGuideObj();
    SetBusy(false);
    CloseAtOnce();
}

// Repeats the cleanup of CloseCurrentPanel, for closes that do not come through it.
void PlayerGuideController::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    initCloseAllGuideObj();
    SetBusy(false);
    m_IsRunning = false;
    ++m_StepSerial;
}

void PlayerGuideController::LeadToPage(std::string_view menuKey) {
    // Closing comes first because the page may open this guide again, and a later close would shut
    // it.
    CloseCurrentPanel();
    Game().menuNavigation->OpenPanelCtrl(menuKey);
}

void PlayerGuideController::FinishAndClose(const std::string& GuideInfoIdStr) {
    PlayUiRootFinishAnim(GuideInfoIdStr, [this] { CloseCurrentPanel(); });
}

void PlayerGuideController::PlayUiRootFinishAnim(const std::string& GuideInfoIdStr, const Action& finishCb) {
    if (!GameDataUtils.NewPlayerGuideRoleInfoDic.contains(GuideInfoIdStr)) {
        Log::Error("引导播放动画字典没有{}这个key!", GuideInfoIdStr);
        // Without a row there is no clip to wait for, but the callback must still run or the guide
        // would hang.
        return finishCb();
    }
    if (UIRootAnim->IsPlaying()) return Later(animLength, finishCb);
    PlayUiRootFinishAnimAtOnce(GuideInfoIdStr, finishCb);
}

// The key must exist, since at() throws on a missing one; PlayUiRootFinishAnim checks it
// beforehand.
void PlayerGuideController::PlayUiRootFinishAnimAtOnce(const std::string& GuideInfoIdStr, const Action& finishCb) {
    const NewPlayerGuideRoleInfo& row = GameDataUtils.NewPlayerGuideRoleInfoDic.at(GuideInfoIdStr);
    const auto play = row.isRunBack ? GameController::PlayBackwardAnimation : GameController::PlayForwardAnimation;
    play(UIRootAnim, row.FinishAnimStr, DuringThisStep(finishCb));
}

Callback<> PlayerGuideController::DuringThisStep(Action action) {
    // The serial is captured by value when the callback is made: one made at 4 does nothing once
    // the serial is 5.
    return {this, [this, step = m_StepSerial, action = std::move(action)] {
                if (step == m_StepSerial) action();
            }};
}

void PlayerGuideController::Later(float seconds, Action action) {
    Scheduler().Schedule(DuringThisStep(std::move(action)), seconds);
}

void PlayerGuideController::SetBusy(bool busy) { Game().playerGuideIn = busy; }

void PlayerGuideController::LockMenu(bool locked) { Game().m_MapRoot->isOpenGuideMenuBtnCanNotClick = locked; }

void PlayerGuideController::LockCamera(bool isFixedID) {
    if (isFixedID) Game().m_CameraCtrl->SetCameraPosToStart();
    SetBusy(true);
}

void PlayerGuideController::Tell(const std::string& GuideInfoIdStr, std::string_view tipsContent) {
    SetBusy(true);
    Say(GuideInfoIdStr, tipsContent);
    AwaitTapOnClear([this] { AdvanceAndContinue(); });
}

void PlayerGuideController::TellLast(const std::string& GuideInfoIdStr, std::string_view tipsContent) {
    SetBusy(true);
    Say(GuideInfoIdStr, tipsContent);
    // The key is captured by value, because the tap comes after this call has returned. The index
    // moves only when the finish clip is over, so an overlay closed during the clip shows this
    // step again next time.
    AwaitTapOnClear([this, GuideInfoIdStr] {
        PlayUiRootFinishAnim(GuideInfoIdStr, [this] {
            Advance();
            CloseCurrentPanel();
        });
    });
}
