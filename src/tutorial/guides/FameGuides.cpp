/*
 * Explains the rebirth, from the menu button through three pages of text to a closing word, and
 * then the fame upgrades. Steps that open a page advance first and then call LeadToPage, so the
 * page finds the guide already at the step that belongs to it. After several endings the map root
 * is told to look again, because it decides when a waiting rebirth or fame page may appear. The
 * rebirth's offer is switched by an event and kept hidden while the first two pages are read.
 */
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "tutorial/PlayerGuideController.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/hub/MapRoot.h"

namespace {

using Self = PlayerGuideController;

/// Shows or hides the fame page's offer of a rebirth.
void OpenCloseRiseFameInfo(bool ison) { Events::DisPatchEvent("OpenCloseDisPlayGuideOBJ", {.isOn = ison}); }

}  // namespace

// ---- Rebirth: three pages before the first one, and a word in the first new building ----

void PlayerGuideController::RebirthGuideIndex() {
    RunStep({&Self::NewGuideStep11Reset, &Self::NewGuideStep12Reset, &Self::NewGuideStep13Reset,
             &Self::NewGuideStep14Reset, &Self::NewGuideStep15Reset});
}

void PlayerGuideController::NewGuideStep11Reset() {
    LockMenu();
    GameController::GAEvent("newPlayer_reset_unlcok");
    SetBusy(true);
    Say("rebirth_0", "GuideTips14");
    // The page opens only when the overlay's closing animation has ended, yet the step is advanced
    // at once, so leaving during the animation does not repeat it.
    const auto showPage = [this] {
        Advance();
        PlayUiRootFinishAnim("rebirth_0", [this] {
            GameController::GAEvent("newPlayer_reset_winAppear");
            LeadToPage("OpenRiseFamePanel");
        });
    };
    const auto dismiss = [this] {
        Advance();
        FinishAndClose("rebirth_0");
        // The button was not used, so the map root goes back to checking for the rebirth guide.
        Game().m_MapRoot->LoopCheckOpenRebirthGuide();
    };
    const Ref<Node> button = Game().menuNavigation->rebirthBtnLight_imgRect();
    SetFingerPos(button, {0, 1}, Direction::down);
    OpenCircleGuide(button, Press::Taken, showPage, dismiss);
}

void PlayerGuideController::NewGuideStep12Reset() {
    OpenCloseRiseFameInfo(false);
    SetBusy(true);
    SetGuideTipsRebirthText(1, "GuideTips15");
    AwaitTapOnClear([this] { AdvanceAndContinue(); });
}

void PlayerGuideController::NewGuideStep13Reset() {
    // Repeated from the page before, so that this step does not depend on that one having just
    // run.
    OpenCloseRiseFameInfo(false);
    SetBusy(true);
    SetGuideTipsRebirthText(2, "GuideTips16");
    // The offer comes back only after the third page has been called up, so it does not appear
    // under the second.
    AwaitTapOnClear([this] {
        AdvanceAndContinue();
        OpenCloseRiseFameInfo(true);
    });
}

void PlayerGuideController::NewGuideStep14Reset() {
    SetBusy(true);
    SetGuideTipsRebirthText(3, "GuideTips17");
    AwaitTapOnClear([this] {
        Advance();
        CloseCurrentPanel();
        Game().m_MapRoot->LoopCheckOpenRebirthGuide();
    });
}

// The menu is not locked here, unlike in the first step.
void PlayerGuideController::NewGuideStep15Reset() {
    SetBusy(true);
    Say("rebirth_4", "GuideTips18");
    AwaitTapOnClear([this] {
        Advance();
        // The delayed fame page is asked for inside the callback, once the overlay is closed, so
        // that the two do not overlap.
        PlayUiRootFinishAnim("rebirth_4", [this] {
            CloseCurrentPanel();
            Game().m_MapRoot->IsDelayOpenResetFame();
        });
    });
}

// ---- Fame upgrades ----

void PlayerGuideController::FameGuideIndex() { RunStep({&Self::NewGuideStep0Fame, &Self::NewGuideStep1Fame}); }

void PlayerGuideController::NewGuideStep0Fame() {
    // Set before the tap, because LeadToPage names the panel but not its tab.
    Game().menuNavigation->UiUpgradeTagName = UIUpgradePanel::kFameTab;
    MapRoot::CheckMenuNavigationLightUp("Upgrade", true);
    SetBusy(true);
    Say("fame_0", "GuideTips32");
    const auto showUpgrades = [this] {
        Advance();
        LeadToPage("OpenUpgradePanel");
        // Both endings make this check, so a postponed fame page is not forgotten whichever way
        // the player taps.
        Game().m_MapRoot->LoopCheckIsDelayOpenResetFame();
    };
    const auto dismiss = [this] {
        Advance();
        CloseCurrentPanel();
        Game().m_MapRoot->LoopCheckIsDelayOpenResetFame();
    };
    const Ref<Node> button = Game().menuNavigation->upgradeBtnLight_imgRect();
    SetFingerPos(button, {1.4f, 0}, Direction::right);
    OpenCircleGuide(button, Press::Taken, showUpgrades, dismiss);
}

void PlayerGuideController::NewGuideStep1Fame() {
    LockMenu();
    SetBusy(true);
    // The tip comes without its character for now, so it is the tip that starts the row's clip.
    SetGuideTipsText("fame_1", "GuideTips33");
    const auto finish = [this] {
        Advance();
        FinishAndClose("fame_1");
    };
    // Blocks taps for the 0.3 until the circle replaces it; without it the player could act on the
    // panel before the guide has a target.
    AwaitTapOnClear();
    // The lambda copies finish, since it runs after this method has returned.
    Later(0.3f, [=, this] {
        SetGuideHuman("fame_1");
        OpenCircleGuide(Game().uiUpgradePanel->PRScrollViewControllerRect(), Press::PassedOn, finish, finish);
    });
}
