/*
 * Guides the player to the prize wheel, through a free chest and the equipment in it, and into the
 * treasure hunt. The chest guide is stricter than the others: its card and its equip button must
 * be tapped, and a tap elsewhere only arms the spotlight again. Its steps also look at the
 * collection and the dialog first and skip ahead when there is nothing to show. The overlay shares
 * the screen with other panels here, so some steps wait for it to be on top or move it there.
 */
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "rewards/equipment/EquipmentRules.h"
#include "rewards/equipment/UIAssetsTipsPanel.h"
#include "state/GameDataUtils.h"
#include "tutorial/PlayerGuideController.h"
#include "tutorial/spotlight/CircleGuidanceController.h"
#include "world/hub/MapRoot.h"

namespace {

using Self = PlayerGuideController;

}  // namespace

// ---- The prize wheel ----

void PlayerGuideController::TurnableGuideIndex() {
    RunStep({&Self::NewGuideStep16Turntable, &Self::NewGuideStep17Turntable});
}

void PlayerGuideController::NewGuideStep16Turntable() {
    GameController::GAEvent("newPlayer_slot_unlock");
    SetBusy(true);
    Say("turntable_0", "GuideTips19");
    AwaitTapOnBlack([this] {
        Advance();
        // Starts the guide anew by type, and the advanced step makes it open at the wheel.
        ExecuteGuide(GuideType::turntable, false);
    });
}

void PlayerGuideController::NewGuideStep17Turntable() {
    // Tries again after a delay of 1 until this overlay is the current panel. The test comes
    // before anything is shown, so repeated tries leave no trace.
    if (GameController::GetCurrentPanelName() != m_Node->Name()) return Later(1, [this] { NewGuideStep17Turntable(); });
    SetBusy(true);
    Say("turntable_1", "GuideTips20");
    const auto finish = [this] {
        Advance();
        FinishAndClose("turntable_1");
    };
    const Ref<Node> button = Game().FixedUIMain->TurntableButtonRect();
    SetFingerPos(button, {1, 0}, Direction::right);
    // The press is passed on, so the wheel's own button opens the wheel and finish only has to end
    // the guide.
    OpenCircleGuide(button, Press::PassedOn, finish, finish);
}

// ---- A free chest, and the equipment in it ----

void PlayerGuideController::ChestGuideIndex() {
    RunStep({&Self::NewGuideStep23Chest, &Self::NewGuideStep24Chest, &Self::NewGuideStep25Chest,
             &Self::NewGuideStep26Chest, &Self::NewGuideStep27Chest});
}

void PlayerGuideController::NewGuideStep23Chest() {
    GameController::GAEvent("newPlayer_deluxeChest_unlock");
    SetBusy(true);
    Say("chest_0", "GuideTips28");
    AwaitTapOnClear([this] {
        // The overlay waits under the chest show, whose end opens the next step. Its mask stays until then.
        PlayUiRootFinishAnim("chest_0", [] {});
        GameController::GAEvent("newPlayer_deluxeChest_open");
        Advance();  // first: it is at step 1 that a chest is sure to hold equipment
        Game().m_MapRoot->OpenChestGetReward("Deluxe");
    });
}

void PlayerGuideController::NewGuideStep24Chest() {
    // Undoes the busy state that the step before set.
    SetBusy(false);
    Say("chest_1", "GuideTips29");
    AwaitTapOnClear([this] { AdvanceAndContinue(); });
}

// A chest that only added pieces to what is worn leaves no card to show: the guide goes on to the chests' tab.
void PlayerGuideController::NewGuideStep25Chest() {
    if (EquipmentRules::Collection(EquipmentRules::SortOrder::ByEffect).empty()) {
        // Two steps are passed at once, this one and the one that equips the card: from the third
        // in the list the guide goes to the fifth.
        Advance();
        return AdvanceAndContinue();
    }
    SetBusy(true);
    Say("chest_2", "GuideTips30");
    const auto choose = [this] {
        GameController::GAEvent("newPlayer_deluxeChest_assetUsed");
        Advance();
        PlayUiRootFinishAnim("chest_2", [this] { Continue(); });
    };
    const Ref<Node> card = Game().boosterPanel->GuideFirstAssetRect;
    SetFingerPos(card, {0, 1.6f}, Direction::down);
    // No way out by tapping elsewhere: the spotlight is armed again and the step stays.
    OpenCircleGuide(card, Press::Taken, choose, [this] { Spotlight()->Rearm(); });
}

void PlayerGuideController::NewGuideStep26Chest() {
    // The step opens the dialog itself instead of relying on the tap before it, because that press
    // was taken from the card.
    Game().boosterPanel->OpenFirstAsset();
    const Ref<UIAssetsTipsPanel> dialog = Game().AssetsTipsPanel;
    // Without a dialog there is no button to point at, so the guide goes on to the chests' tab.
    if (!dialog || !dialog->IsShown()) return AdvanceAndContinue();

    SetBusy(true);
    // The dialog has just opened, so the overlay is moved behind it in the sibling order, to come
    // last.
    m_Node->SetAsLastSibling();
    // Equips first and closes the dialog second, while the asset it shows is still the chosen one.
    const auto equip = [this] {
        Game().boosterPanel->EquipAsset();
        Game().boosterPanel->OpenCloseAssetsTips(false);
        AdvanceAndContinue();
    };
    SetFingerPos(dialog->GuideAssetUseBtnRect, {0, -1}, Direction::up);
    OpenCircleGuide(dialog->GuideAssetUseBtnRect, Press::Taken, equip, [this] { Spotlight()->Rearm(); });
}

void PlayerGuideController::NewGuideStep27Chest() {
    SetBusy(true);
    Say("chest_4", "GuideTips31");
    const auto finish = [this] {
        Advance();
        FinishAndClose("chest_4");
    };
    const auto showChests = [this, finish] {
        // Replaces the circle with a plain blocker, so a further tap during the closing animation
        // cannot run this again.
        AwaitTapOnClear();
        finish();
        Game().boosterPanel->ChangeContent("Treasure");
    };
    const Ref<Node> tab = Game().boosterPanel->BtnTreasureGuideRect;
    SetFingerPos(tab, {0, -1}, Direction::up);
    OpenCircleGuide(tab, Press::Taken, showChests, finish);
}

// ---- The treasure hunt, whose help pages are its guide and advance it ----

void PlayerGuideController::HuntGuideIndex() { RunStep({&Self::NewGuideStep0Hunt}); }

void PlayerGuideController::NewGuideStep0Hunt() {
    // Closes the overlay before the help opens. There is no Advance here, so until the help pages
    // advance it, this step stays due.
    CloseCurrentPanel();
    Game().OpenTreasureHuntHelpPanel();
}
