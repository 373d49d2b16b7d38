/*
 * Holds the guides of the first session: opening, running and levelling a shop, the milestones,
 * the first manager and the booster shop. Where a circle guide takes the press, the step's action
 * performs the deed itself and then advances. A tap elsewhere usually advances without the deed,
 * leaving it to the player. Two steps depend on the game's state instead, the first level and the
 * first manager: they close without advancing until their condition holds. Steps on a page that is
 * still opening block taps first and set the spotlight after a delay.
 */
#include "engine/animation/Animation.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "production/views/milestones/UIMilestonePanel.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "tutorial/PlayerGuideController.h"
#include "upgrades/panel/UIUpgradePanel.h"
#include "world/camera/CameraControllerTest.h"
#include "world/hub/MapRoot.h"

namespace {

using Self = PlayerGuideController;

// The sum that must be in hand before the level-up step shows. Nothing is charged by it here.
constexpr int kFirstLevelCost = 4000;
constexpr int kGiftOfDiamonds = 100;
/// From the middle of a manager's buy button, where the finger points down at it from just above its row.
constexpr Vec2 kAboveTheBuyButton{0.1f, 0.86f};

// The list must hold at least one line. It is looked up anew at each use, so callbacks that run
// later do not hold on to an old item.
UIProductionLineItem& FirstLine() { return *Game().UIMainFactory->ProductionLineItemList().at(0); }

bool IsBoosterTabShown() {
    // The panel may not exist yet, so it is tested before its tag is read.
    return Game().boosterPanel && Game().boosterPanel->BoosterPanelCurrentTagName() == "Booster";
}

}  // namespace

// ---- Opening, running and levelling the first shop ----

void PlayerGuideController::NormalGuideIndex() {
    RunStep({&Self::NewGuideStep0MainFactory, &Self::NewGuideStep1MainFactory, &Self::NewGuideStep2MainFactory,
             &Self::NewGuideStep3MainFactory, &Self::NewGuideStep4MainFactory});
}

void PlayerGuideController::NewGuideStep0MainFactory() {
    SetBusy(true);
    // Nothing is said in this step; the end of the camera's move is what carries the guide on.
    Game().m_CameraCtrl->TopMoveToBottom(DuringThisStep([this] {
        Game().FixedUIMain->PlayBeginAnim();
        // Advance and Continue are kept apart so that the network check runs with the new step
        // already set, but before its tip appears.
        Advance();
        Game().CheckNetWork();
        Continue();
    }));
}

void PlayerGuideController::NewGuideStep1MainFactory() {
    LockCamera(true);
    Say("normal_0", "GuideTips1");
    AwaitTapOnBlack([this] { AdvanceAndContinue(); });
}

void PlayerGuideController::NewGuideStep2MainFactory() {
    GameController::GAEvent("newPlayer_line1_unlock");
    LockCamera(true);
    Say("normal_1", "GuideTips2");
    // The press is taken from the button, so the shop is unlocked by this call.
    const auto unlock = [this] {
        FirstLine().UnLockProduction();
        AdvanceAndContinue();
    };
    // The step counts as done although the shop is still locked. The map root then watches for the
    // moment to go on.
    const auto leaveItToThePlayer = [this] {
        Advance();
        PlayUiRootFinishAnimAtOnce("normal_1", [this] {
            CloseCurrentPanel();
            Game().m_MapRoot->LoopCheckOpenGuideNormalStapPanel();
        });
    };
    SetFingerPos(FirstLine().UnLockButtonRect, {1.9f, 0}, Direction::right);
    OpenCircleGuide(FirstLine().UnLockButtonRect, Press::Taken, unlock, leaveItToThePlayer);
}

void PlayerGuideController::NewGuideStep3MainFactory() {
    GameController::GAEvent("newPlayer_line1_click");
    LockCamera(true);
    Say("normal_2", "GuideTips3");
    const auto goOn = [this] {
        Advance();
        // The mask goes before the closing animation, so a second tap during it cannot serve again
        // or advance twice.
        CloseAllMask();
        PlayUiRootFinishAnim("normal_2", [this] { Continue(); });
    };
    const auto serve = [goOn] {
        FirstLine().ClickOut();
        goOn();
    };
    OpenCircleGuide(FirstLine().ClickMaskGuideRect, Press::Taken, serve, goOn);
}

void PlayerGuideController::NewGuideStep4MainFactory() {
    // With too little money the guide closes at this step and the map root takes over the waiting.
    // The event below is sent only when the tip really shows.
    if (!GameController::EnoughMoney(kFirstLevelCost)) {
        CloseCurrentPanel();
        return Game().m_MapRoot->CheckGuideStep4EnoughtMoneyLevelUp();
    }
    GameController::GAEvent("newPlayer_line1_lvup");
    LockCamera(true);
    Say("normal_3", "GuideTips4");
    const auto finish = [this] {
        Advance();
        CloseAllMask();
        FinishAndClose("normal_3");
    };
    // The guide is advanced and its masks are closed before the level is bought, so whatever the
    // purchase sets off finds this step finished.
    const auto levelUp = [finish] {
        finish();
        FirstLine().ProductionLevelUp();
    };
    SetFingerPos(FirstLine().LevelUpButton(), {0, 1.1f}, Direction::down);
    OpenCircleGuide(FirstLine().LevelUpButton(), Press::Taken, levelUp, finish);
}

// ---- Milestones ----

void PlayerGuideController::MilestonGuideIndex() {
    RunStep({&Self::NewGuideStep5Mileston, &Self::NewGuideStep6Mileston, &Self::NewGuideStep7Mileston});
}

void PlayerGuideController::NewGuideStep5Mileston() {
    GameController::GAEvent("newPlayer_milestone_unlcok");
    Tell("milestone_0", "GuideTips5");
}

void PlayerGuideController::NewGuideStep6Mileston() {
    GameController::GAEvent("newPlayer_milestone_click");
    SetBusy(true);
    Say("milestone_1", "GuideTips6");
    // The completion notice is put away on both paths, but only this one goes on to the message
    // panel.
    const auto showList = [this] {
        Advance();
        Game().FixedUIMain->DelayCloseMilestoneCompleteTips();
        MapRoot::CheckMenuNavigationLightUp("Message", false);
        PlayUiRootFinishAnim("milestone_1", [this] { LeadToPage("OpenMessagePanel"); });
    };
    const auto dismiss = [this] {
        Advance();
        Game().FixedUIMain->DelayCloseMilestoneCompleteTips();
        CloseCurrentPanel();
    };
    // Holds off taps for the 0.2 before the circle opens on the notice.
    AwaitTapOnClear();
    Later(0.2f, [=, this] { OpenCircleGuide(Game().FixedUIMain->GuideMaskRect(), Press::Taken, showList, dismiss); });
}

void PlayerGuideController::NewGuideStep7Mileston() {
    LockMenu();
    GameController::GAEvent("newPlayer_milestone_winAppear");
    SetBusy(true);
    SetGuideTipsText("milestone_2", "GuideTips7");
    const auto finish = [this] {
        Advance();
        FinishAndClose("milestone_2");
    };
    // A negative row means that there are no details to open; the guide ends all the same.
    const auto showDetails = [finish](int row) {
        finish();
        if (row >= 0) Game().OpenMilestoneViewPanel(row);
    };
    AwaitTapOnClear();
    // The wait lasts as long as the panel's own animation, so the rows are measured where they
    // come to rest.
    Later(Game().MessagePanel->UIMessagePanelAnim1()->Length(), [=, this] {
        const Ref<UIMilestonePanel> list = Game().MessagePanel->MilestonePanel();
        SetGuideHuman("milestone_2");
        // The action for the target is left empty because the row list on the next line reports
        // which row was tapped. The order matters: this call activates the controller that the
        // list is given to.
        OpenCircleGuide(list->MilestoneViewLayOutRect(), Press::Taken, {}, finish);
        OpenCircleGuidePosArray(list->ViewItemRectList(), {this, showDetails});
    });
}

// ---- The first manager ----

void PlayerGuideController::VipGuideIndex() {
    RunStep({&Self::NewGuideStep8Vip, &Self::NewGuideStep9Vip, &Self::NewGuideStep10Vip});
}

void PlayerGuideController::NewGuideStep8Vip() {
    GameController::GAEvent("newPlayer_vip_unlock");
    // The flag is set before the menu is refreshed from the same data; the other way round, the
    // refresh would still see it unset.
    GameDataUtils.m_NewPlayerGuideData.UnlockVip = true;
    MapRoot::SetMenuUIOpenClose(GameDataUtils.m_NewPlayerGuideData);
    MapRoot::CheckMenuNavigationLightUp("Upgrade", true);
    SetBusy(true);
    Say("vip_0", "GuideTips8");
    const auto showManagers = [this] {
        Advance();
        PlayUiRootFinishAnim("vip_0", [this] { LeadToPage("OpenUpgradePanel"); });
    };
    const auto dismiss = [this] {
        Advance();
        FinishAndClose("vip_0");
    };
    const Ref<Node> button = Game().menuNavigation->upgradeBtnLight_imgRect();
    SetFingerPos(button, {1.4f, 0}, Direction::right);
    OpenCircleGuide(button, Press::Taken, showManagers, dismiss);
}

// The next step tells that managers keep earning, so it comes only once the first manager is hired, here or by the
// player's own tap. Until then the guide waits on this step: it shows only while the hire can be paid for, and a tap
// that hires nobody leaves the step for the managers' tab to take up again (MapRoot::ForceOpenVipGudie).
void PlayerGuideController::NewGuideStep9Vip() {
    if (MapRoot::IsFirstManagerHired()) return AdvanceAndContinue();
    if (!MapRoot::CanPayForFirstManager()) return CloseCurrentPanel();
    SetBusy(true);
    // Asks again at the time of the tap, because the manager may have been hired while the step
    // waited.
    const auto goOnOnceHired = [this] {
        if (MapRoot::IsFirstManagerHired()) return AdvanceAndContinue();
        CloseCurrentPanel();
    };
    const auto hire = [goOnOnceHired] {
        // The press was taken from the buy button, so the purchase is requested by event. Whether
        // it succeeded is not assumed: goOnOnceHired looks at the result.
        Events::DisPatchEvent("UIUpgradePanelBuyVip", {.BoughtVipIndex = MapRoot::kFirstManager});
        goOnOnceHired();
    };
    AwaitTapOnClear();
    Later(0.5f, [=, this] {
        const Ref<UIUpgradePanel> panel = Game().uiUpgradePanel;
        // The panel can be gone after the delay, or have no such row. Then nothing is shown, and
        // the step advances only if the manager is hired.
        const Ref<Node> row = panel ? panel->FirstVipUpgradeCellRect() : nullptr;
        if (!row) return goOnOnceHired();
        Say("vip_1", "GuideTips9");
        // The finger points at the button while the circle covers the whole row, so a tap anywhere
        // on the row hires. The offset comes to about 19 and 165 canvas units.
        SetFingerPos(panel->FirstVipBuyButtonRect(), kAboveTheBuyButton, Direction::down);
        OpenCircleGuide(row, Press::Taken, hire, goOnOnceHired);
    });
}

void PlayerGuideController::NewGuideStep10Vip() {
    LockMenu();
    SetBusy(true);
    Say("vip_2", "GuideTips10");
    AwaitTapOnBlack([this] {
        GameController::GAEvent("newPlayer_autoVIP_line1");
        Advance();
        FinishAndClose("vip_2");
    });
}

// ---- The booster shop ----

void PlayerGuideController::BoosterGuideIndex() {
    // Covers both steps: away from the booster tab the guide closes and keeps its place.
    if (!IsBoosterTabShown()) return CloseCurrentPanel();
    RunStep({&Self::NewGuideStep0Booster, &Self::NewGuideStep1Booster});
}

void PlayerGuideController::NewGuideStep0Booster() {
    LockMenu();
    GameController::GAEvent("newPlayer_booster_winAppear");
    MapRoot::ControlFunctionOpenClose(GameDataUtils.m_NewPlayerGuideData);
    Say("booster_0", "GuideTips11");
    // The gift and the step change together, so that a save holds both or neither.
    const auto onLanded = [this] {
        GameController::AddDiamond(kGiftOfDiamonds);
        Game().boosterPanel->UpdateDiamondNumText();
        Advance();
        // Starts the guide by its type instead of continuing, which leads through
        // BoosterGuideIndex and its check of the tab again.
        ExecuteGuide(GuideType::booster, false);
    };
    const auto give = [=, this] {
        Game().PlayDiamondFlyEffect(1, GameController::kBelowDialog, {}, DuringThisStep(onLanded));
    };
    AwaitTapOnClear();
    // animLength was set by Say above. Taps are blocked until the appearing clip has run, and only
    // then does a tap release the gift.
    Later(animLength, [=, this] { AwaitTapOnBlack(give); });
}

void PlayerGuideController::NewGuideStep1Booster() {
    Say("booster_1", "GuideTips12");
    AwaitTapOnBlack([this] {
        GameController::GAEvent("newPlayer_booster_freeDiamond");
        // The shop's content is built here, before the guide closes over it.
        Game().boosterPanel->InitBoosterContent();
        Advance();
        FinishAndClose("booster_1");
    });
}
