/*
 * Leads the player to the counselors' tab, hands over a gift of tickets there and points at the
 * upgrade they pay for; a separate one-step guide introduces the ticket office. Each step shows
 * its tip and leaves an action on a mask, and that action advances the guide before the next step
 * opens or the overlay closes. The steps that need the tab check that it is still shown, and
 * otherwise close without advancing, so they remain due.
 */
#include "engine/animation/Figure.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "tutorial/PlayerGuideController.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/hub/MapRoot.h"

namespace {

using Self = PlayerGuideController;

constexpr int kGiftOfTickets = 50;

bool IsCounselorTabShown() {
    return Game().UpgradePanelIsOpen && Game().uiUpgradePanel->CurrentTagName == UIUpgradePanel::kCounselorTab;
}

}  // namespace

// ---- Counselors ----

void PlayerGuideController::CounselorGuideIndex() {
    // The steps follow one another in the order of this list.
    RunStep({&Self::NewGuideStep18Counselor, &Self::NewGuideStep19Counselor, &Self::NewGuideStep20Counselor,
             &Self::NewGuideStep21Counselor, &Self::NewGuideStep0GoldTickets});
}

void PlayerGuideController::NewGuideStep18Counselor() {
    GameController::GAEvent("newPlayer_advisor_unlock");
    SetBusy(true);
    Say("counselor_0", "GuideTips21");
    AwaitTapOnBlack([this] { AdvanceAndContinue(); });
}

void PlayerGuideController::NewGuideStep19Counselor() {
    // For a player who found the tab first, the menu's button would close it.
    if (IsCounselorTabShown() && GameController::GetPrePanelName() == "UI_UpgradePanel") return AdvanceAndContinue();

    // The tab is chosen before the tap, because showCounselors only asks for the upgrade panel and
    // names no tab.
    Game().menuNavigation->UiUpgradeTagName = UIUpgradePanel::kCounselorTab;
    MapRoot::CheckMenuNavigationLightUp("Upgrade", true);
    SetBusy(true);
    Say("counselor_1", "GuideTips22");
    const auto showCounselors = [this] {
        Advance();
        LeadToPage("OpenUpgradePanel");
    };
    // A tap beside the button also counts as done: the guide closes without opening the panel, and
    // the next step is the one that remains.
    const auto dismiss = [this] {
        Advance();
        FinishAndClose("counselor_1");
    };
    const Ref<Node> button = Game().menuNavigation->upgradeBtnLight_imgRect();
    SetFingerPos(button, {0, 1}, Direction::down);
    OpenCircleGuide(button, Press::Taken, showCounselors, dismiss);
}

void PlayerGuideController::NewGuideStep20Counselor() {
    LockMenu();
    SetBusy(true);
    Say("counselor_2", "GuideTips23");
    AwaitTapOnBlack([this] { AdvanceAndContinue(); });
}

void PlayerGuideController::NewGuideStep21Counselor() {
    // The player may have left the tab since the last step. No Advance here, so the gift is still
    // to come.
    if (!IsCounselorTabShown()) return CloseCurrentPanel();
    LockMenu();
    SetBusy(true);
    Say("counselor_3", "GuideTips24");
    const Ref<Node> counter = Game().uiUpgradePanel->btnAddGoldTicketsRect;
    // The gift and the step change together, so that a save holds both or neither.
    const auto onLanded = [this] {
        GameController::AddGoldTicket(kGiftOfTickets);
        Game().uiUpgradePanel->SetTicketsNum();
        Game().FixedUIMain->OpenGoldTicket();
        AdvanceAndContinue();
        // Has to follow AdvanceAndContinue: the next step's Say plays its own row's animation,
        // which would otherwise replace this one.
        Human(SkeletonGraphicType::Uncle)->Play("patronticket2", true);
    };
    // The clear mask without an action blocks taps while the ticket flies, so a second tap cannot
    // start a second gift.
    const auto give = [=, this] {
        AwaitTapOnClear();
        Game().PlayTicketFlyEffect(1, titcket_Img->WorldPosition(), counter->WorldPosition(), DuringThisStep(onLanded));
    };
    // A tap beside the counter gives the tickets too, so the player cannot miss them.
    OpenCircleGuide(counter, Press::Taken, give, give);
}

void PlayerGuideController::NewGuideStep0GoldTickets() {
    if (!IsCounselorTabShown()) return CloseCurrentPanel();
    LockMenu();
    SetBusy(true);
    Say("counselor_4", "GuideTips25");
    // The press is passed on, so a tap on the upgrade also reaches the control itself. The guide
    // ends the same way wherever the player taps.
    const auto finish = [this] {
        Advance();
        PlayUiRootFinishAnimAtOnce("counselor_4", [this] { CloseCurrentPanel(); });
    };
    OpenCircleGuide(Game().uiUpgradePanel->counselorUpgradeControllerRect, Press::PassedOn, finish, finish);
}

// ---- The ticket office ----

void PlayerGuideController::GoldTicketGuideIndex() { RunStep({&Self::NewGuideStep1GoldTickets}); }

void PlayerGuideController::NewGuideStep1GoldTickets() {
    m_Node->SetAsLastSibling();
    Say("exchangeGoldTickets_0", "GuideTips26");
    // The step is advanced before the overlay starts to close, so a close cut short does not bring
    // the tip back.
    AwaitTapOnBlack([this] {
        Advance();
        FinishAndClose("exchangeGoldTickets_0");
    });
}
