/*
 * Carries the guides for the underground, the first manager's skill, friend invitations and the
 * first event. Most steps only tell something, so they are a single Tell, or TellLast at the end
 * of a guide, after the camera has been moved if there is a place to see. The invitation and event
 * steps build their own endings, because they close the overlay in their own order.
 */
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"
#include "tutorial/PlayerGuideController.h"
#include "world/camera/CameraControllerTest.h"

namespace {

using Self = PlayerGuideController;

int FirstManagedLine() {
    const auto& lines = GameDataUtils.m_ProductionData;
    const auto managed =
        std::ranges::find_if(lines, [](const ProductionData& line) { return line.Active && line.Auto; });
    return managed == lines.end() ? 0 : managed->ID;
}

}  // namespace

// ---- The way down to the underground ----

void PlayerGuideController::UnlockMap2GuideIndex() {
    // The order of this list is the order of the tale, and its last step is the one that uses
    // TellLast.
    RunStep({&Self::NewGuideStep0UnlcokMap2, &Self::NewGuideStep1UnlcokMap2, &Self::NewGuideStep2UnlcokMap2,
             &Self::NewGuideStep3UnlcokMap2});
}

void PlayerGuideController::NewGuideStep0UnlcokMap2() {
    SDKSupervisor::GADesignEvent_NoKey("newPlayer_baseroom_2_guideStart");
    Tell("UnlockMap2_0", "GuideTips34");
}

void PlayerGuideController::NewGuideStep1UnlcokMap2() {
    // The camera starts moving before the tip appears, so the words come with the view they
    // describe.
    Game().m_CameraCtrl->MoveViewToUnderGroup();
    Tell("UnlockMap2_1", "GuideTips35");
}

void PlayerGuideController::NewGuideStep2UnlcokMap2() { Tell("UnlockMap2_2", "GuideTips36"); }

// As the last step it uses TellLast, where the steps before it use Tell.
void PlayerGuideController::NewGuideStep3UnlcokMap2() { TellLast("UnlockMap2_3", "GuideTips37"); }

// ---- The first visit there, and the first manager's skill ----

void PlayerGuideController::InMap2GuideIndex() { RunStep({&Self::NewGuideStep0InMap2, &Self::NewGuideStep1InMap2}); }

void PlayerGuideController::NewGuideStep0InMap2() {
    SDKSupervisor::GADesignEvent_NoKey("newPlayer_map2_guide1Appear");
    Tell("InMap2_0", "GuideTips38");
}

void PlayerGuideController::NewGuideStep1InMap2() { TellLast("InMap2_1", "GuideTips39"); }

void PlayerGuideController::VipSkillGuideIndex() { RunStep({&Self::NewGuideStep0VipSkill}); }

void PlayerGuideController::NewGuideStep0VipSkill() {
    SDKSupervisor::GADesignEvent_NoKey("newPlayer_map2_guide2Appear");
    Game().SetCmaeraPosToProductionLine(FirstManagedLine());
    TellLast("VipSkill_0", "GuideTips40");
}

// ---- Inviting friends ----

void PlayerGuideController::InvitePanelGuideIndex() { RunStep({&Self::NewGuideStep0InvitePanel}); }

void PlayerGuideController::NewGuideStep0InvitePanel() {
    Say("Invite_0", "Invitation_guide_1");
    // Blanks the overlay and closes it at once, with no closing animation. The press is passed on,
    // so the invite button reacts to the same tap, and the overlay should not linger over what it
    // opens.
    const auto finish = [this] {
        Advance();
        initCloseAllGuideObj();
        Close();
    };
    OpenCircleGuide(Game().GetInviteRect(), Press::PassedOn, finish, finish);
}

// ---- The first event ----

void PlayerGuideController::FirstUnlockActivityGuideIndex() { RunStep({&Self::NewGuideStep0FirstUnlockActivity}); }

// Borrows its character from the underground guide's first row. That call also starts the clip, so
// the event's own row serves here only to order the tip among its siblings and to name the closing
// animation.
void PlayerGuideController::NewGuideStep0FirstUnlockActivity() {
    SDKSupervisor::GADesignEvent_NoKey("event_guide");
    SetBusy(true);
    SetGuideHuman("UnlockMap2_0");
    SetGuideTipsText("FirstUnlockActivity", "event_ratTips");
    AwaitTapOnClear([this] {
        // Here the step is advanced only after the closing animation, unlike in most guides: if
        // the overlay goes away before that, the event's guide is still due.
        PlayUiRootFinishAnim("FirstUnlockActivity", [this] {
            Advance();
            CloseCurrentPanel();
            // Sent last, once the overlay is closed and the entrance can be seen.
            SDKSupervisor::GADesignEvent_NoKey("event_entrance_firstShow");
        });
    });
}
