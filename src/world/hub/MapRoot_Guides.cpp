/*
 * Decides when each tutorial guide opens or resumes. For the current world a set of pollers is
 * started, each comparing a guide's saved step with the state of the game; a poller runs until its
 * function gives true. Later steps are often taken up by direct calls instead, made when a certain
 * panel is reached. The pollers hold back while another guide is running, but the direct calls do
 * not test for that. The unlock flags read here are set by the feature check.
 */
#include "engine/core/Log.h"
#include "game/controller/GameController.h"
#include "mainscreen/dialogs/UIMessagePanel.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "rewards/boosters/UIBoosterPanel.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

/// The first level costs this much, and the first fame upgrade is worth explaining from this much fame.
constexpr int kFirstLevelCost = 4000;
constexpr int kFameForUpgrades = 500'000;
/// The manager guide's step that hires the first manager of the table.
constexpr int kManagerHireStep = 1;

/// The step at which each guide is over. The invitation's and the event's are not needed to finish the tutorial.
constexpr std::pair<GuideType, int> kFinalSteps[] = {
    {GuideType::booster, 2},   {GuideType::exchangeGoldTickets, 1},
    {GuideType::hunt, 1},      {GuideType::fame, 1},
    {GuideType::milestone, 3}, {GuideType::vip, 3},
    {GuideType::rebirth, 5},   {GuideType::turntable, 2},
    {GuideType::counselor, 5}, {GuideType::chest, 5},
    {GuideType::normal, 5},    {GuideType::UnlockMap2, 5},
    {GuideType::InMap2, 3},    {GuideType::VipSkill, 2},
};

// The saved step is the only record of how far a guide has come, so it decides after a restart
// where the guide goes on.
int Step(GuideType guide) { return GameDataUtils.GuideProgress(guide).StepIndex; }
const NewPlayerGuideData& Unlocked() { return GameDataUtils.m_NewPlayerGuideData; }
bool IsGuideRunning() { return Game().IsGuideRunning(); }
// Besides no running guide, this needs a suitable panel in front, so a guide does not open over
// some other dialog.
bool MayStartGuide() { return !IsGuideRunning() && MapRoot::currentPanelIsCanGuide(); }
// The underground pollers use this instead: it asks whether UIOpenInTop is set, not which panel is
// current.
bool IsTowerFree() { return !IsGuideRunning() && !Game().UIOpenInTop; }

// One and the same line must be both active and automatic.
bool HasManagedLine() {
    const auto& lines = GameDataUtils.m_ProductionData;
    return std::any_of(lines.begin(), lines.end(), [](const ProductionData& line) { return line.Active && line.Auto; });
}

/// Gives `isDue` back, which ends a poller.
bool OpenIf(bool isDue, GuideType guide) {
    // When not due it neither opens anything nor ends the poller, so the condition is tried again
    // on the next pass.
    if (isDue) Game().OpenPlayerGuideController(guide);
    return isDue;
}

}  // namespace

// Worlds other than the main one and the underground get no pollers from here. The listed pollers
// are stopped first, so those of the world just left do not run on.
void MapRoot::CheckGuideModuleIndex() {
    UnScheduleCheckGuideModuleIndex();
    if (GameDataUtils.IsMainWorld()) {
        InitCheckMenuNavigationLightUp();  // first: a guide that is due already lights its button
        LoopCheckOpenGuideNormalStapPanel();
        LoopCheckCanOpenBuyVipGuide();
        LoopCheckOpenRebirthGuide();
        LoopCheckOpenTurntableGuide();
        LoopCheckOpenCounselorGuide();
        LoopCheckCanOpenChestPanel();
        InitMenuOpenFameGuide();
        LoopCheckUnlockMap2();
        LoopCheckStartFirstActivity();
    } else if (GameDataUtils.IsUnderground()) {
        LoopCheckCurrentWorldInMap2();
        LoopCheckMap2FirstSkillActive();
    }
}

void MapRoot::UnScheduleCheckGuideModuleIndex() {
    // Each key must be the same string that the poller passes to Poll; after a rename on one side
    // only, that poller would no longer be stopped.
    for (const char* key : {"LoopCheckOpenGuideNormalStapPanel", "LoopCheckCanOpenBuyVipGuide",
                            "LoopCheckOpenRebirthGuide", "LoopCheckOpenTurntableGuide", "LoopCheckOpenCounselorGuide",
                            "LoopCheckCanOpenChestPanel", "InitMenuOpenFameGuide", "LoopCheckUnlockMap2",
                            "LoopCheckCurrentWorldInMap2", "LoopCheckMap2FirstSkillActive"}) {
        Scheduler().UnScheduleAll(key);
    }
}

void MapRoot::LoopCheckOpenGuideNormalStapPanel() {
    Poll("LoopCheckOpenGuideNormalStapPanel", 0.2f, [] {
        // False means "ask again", so a running guide or another panel only delays the opening.
        if (IsGuideRunning() || !GameController::isInUIMenuNavigation()) return false;
        const int step = Step(GuideType::normal);
        // Step 3 waits until the first line is active, while steps 0 to 2 and 4 open at once. Step
        // 5, the final one, is never due.
        return OpenIf(step == 3 ? GameDataUtils.m_ProductionData.at(0).Active : step <= 4, GuideType::normal);
    });
}

// The step itself is not tested, so it is up to the caller to start this at the right point of the
// guide.
void MapRoot::CheckGuideStep4EnoughtMoneyLevelUp() {
    Poll("CheckGuideStep4EnoughtMoneyLevelUp", 0.5f,
         [] { return OpenIf(MayStartGuide() && GameController::EnoughMoney(kFirstLevelCost), GuideType::normal); });
}

// The hire waits for the money, so from there the Upgrade button lights up again once the manager can be hired, and
// the managers' tab takes the guide up (ForceOpenVipGudie), after a restart too.
void MapRoot::LoopCheckCanOpenBuyVipGuide() {
    // A save from before the hire waited for one can stand after it with nobody hired: the guide goes back to the
    // hire rather than tell of a manager who is not there.
    int& step = GameDataUtils.GuideProgress(GuideType::vip).StepIndex;
    // The reference writes into the saved progress: step 2 with nobody hired becomes 1. This has
    // to come before the poller starts, which would otherwise take step 2 as past the hire and
    // end.
    if (step == kManagerHireStep + 1 && !IsFirstManagerHired()) step = kManagerHireStep;
    Poll("LoopCheckCanOpenBuyVipGuide", 1, [] {
        if (IsGuideRunning()) return false;
        const int step = Step(GuideType::vip);
        if (step == 0) {
            // The result is dropped on purpose: the poller has to outlive the opening, as it still
            // has to light the button during the hire step.
            OpenIf(CanPayForFirstManager() && currentPanelIsCanGuide(), GuideType::vip);
            return false;
        }
        // Past the hire there is nothing left to wait for here; ForceOpenVipGudie takes up step 2.
        if (step != kManagerHireStep) return true;
        const bool canGoOn = IsFirstManagerHired() || CanPayForFirstManager();
        if (canGoOn && GameController::isInUIMenuNavigation()) CheckMenuNavigationLightUp("Upgrade", true);
        return false;
    });
}

// The guide can be opened at two points: at step 0 once seven lines have been active, and at step
// 4 once m_CurrentTowerMax is above zero. Steps 1 to 3 just wait. Opening at step 0 ends this
// poller, so step 4 is met by one started later.
void MapRoot::LoopCheckOpenRebirthGuide() {
    Poll("LoopCheckOpenRebirthGuide", 1, [] {
        if (IsGuideRunning()) return false;
        const int step = Step(GuideType::rebirth);
        if (step > 4) return true;
        if (!currentPanelIsCanGuide()) return false;
        const bool begins = step == 0 && Unlocked().UnlockLine7;
        if (begins) CheckMenuNavigationLightUp("Rebirth", true);
        return OpenIf(begins || (step == 4 && GameDataUtils.m_CurrentTowerMax > 0), GuideType::rebirth);
    });
}

void MapRoot::LoopCheckOpenTurntableGuide() {
    Poll("LoopCheckOpenTurntableGuide", 1, [] {
        // Step 1 counts as due as well, so a guide broken off right after its start opens again.
        // The money is read at that moment and may have dropped since the wheel was unlocked.
        const bool isDue = Step(GuideType::turntable) <= 1 && isUnlockTurnable();
        return OpenIf(isDue && MayStartGuide(), GuideType::turntable);
    });
}

void MapRoot::LoopCheckOpenCounselorGuide() {
    Poll("LoopCheckOpenCounselorGuide", 1, [] {
        // Steps 0 and 1 are handled here; OpenUpgradeCounselor can take the guide up at any step
        // up to 4.
        const bool isDue = Step(GuideType::counselor) <= 1 && Unlocked().UnlockCounselor;
        return OpenIf(isDue && MayStartGuide(), GuideType::counselor);
    });
}

void MapRoot::LoopCheckCanOpenChestPanel() {
    Poll("LoopCheckCanOpenChestPanel", 1, [] {
        if (IsGuideRunning()) return false;
        const int step = Step(GuideType::chest);
        // A finished guide ends the poller without opening anything, and only step 0 opens. At
        // step 2 both sides are false and it polls on; ForceOpenChestGuide resumes such a guide.
        return step > 4 || OpenIf(step == 0 && Unlocked().UnlockChest && currentPanelIsCanGuide(), GuideType::chest);
    });
}

void MapRoot::InitMenuOpenFameGuide() {
    Poll("InitMenuOpenFameGuide", 1, [] {
        return OpenIf(Step(GuideType::fame) == 0 && IsCanOpenFameUpgade() && MayStartGuide(), GuideType::fame);
    });
}

void MapRoot::LoopCheckUnlockMap2() {
    Poll("LoopCheckUnlockMap2", 1, [] {
        const int step = Step(GuideType::UnlockMap2);
        // The unlock check sets isUnlockMap2. At step 0 the guide may begin anywhere, but steps 1
        // to 3 resume only while the player is in the underground.
        const bool isDue = Instance()->isUnlockMap2 && (step == 0 || (step <= 3 && Game().IsInUnderground()));
        return OpenIf(isDue && MayStartGuide(), GuideType::UnlockMap2);
    });
}

void MapRoot::LoopCheckStartFirstActivity() {
    Poll("LoopCheckStartFirstActivity", 1, [] {
        // Needs both the flag still clear and the guide not yet begun; either one alone keeps it
        // closed.
        const bool isDue = !GameDataUtils.isFirstActivityCanStart && Step(GuideType::Activity) == 0;
        return OpenIf(isDue && MayStartGuide(), GuideType::Activity);
    });
}

void MapRoot::LoopCheckCurrentWorldInMap2() {
    Poll("LoopCheckCurrentWorldInMap2", 1,
         [] { return OpenIf(IsTowerFree() && Step(GuideType::InMap2) <= 1, GuideType::InMap2); });
}

void MapRoot::LoopCheckMap2FirstSkillActive() {
    Poll("LoopCheckMap2FirstSkillActive", 1, [] {
        // Waits for a line that runs by itself, so without an automatic line the skill guide stays
        // closed.
        return OpenIf(IsTowerFree() && Step(GuideType::VipSkill) == 0 && HasManagedLine(), GuideType::VipSkill);
    });
}

// Resumes only at step 2 and with the panel's tab 0 showing. The panel is tested before its tag is
// read, since it may not exist yet.
void MapRoot::CheckIsInMilestonPanel() {
    const auto& panel = Game().MessagePanel;
    OpenIf(Step(GuideType::milestone) == 2 && panel && panel->CurrentPanelTag() == 0, GuideType::milestone);
}

// The counterpart of the vip poller, for the moment the managers' tab is shown. Step 1 needs the
// manager hired or affordable, step 2 goes on without a condition, and any other step does
// nothing. The event is sent only when the guide really opens.
void MapRoot::ForceOpenVipGudie(std::string_view currentTab) {
    const int step = Step(GuideType::vip);
    const bool mayGoOn = step == kManagerHireStep ? IsFirstManagerHired() || CanPayForFirstManager() : step == 2;
    const bool isDue = mayGoOn && GameController::GetCurrentPanelName() == "UI_UpgradePanel" && currentTab == "vip";
    if (isDue) GameController::GAEvent("newPlayer_vip_winAppear");
    OpenIf(isDue, GuideType::vip);
}

// Does not test UnlockCounselor, so the caller must offer this only where counselors are
// available.
void MapRoot::OpenUpgradeCounselor() { OpenIf(Step(GuideType::counselor) <= 4, GuideType::counselor); }

// Opens at whatever step is saved, without a condition; the decision lies with the caller.
void MapRoot::ForceOpenRebirth() { OpenIf(true, GuideType::rebirth); }

void MapRoot::ForceOpenChestGuide() {
    // Step 0 is left out because the poller begins the guide, and from step 5 it is over.
    const int step = Step(GuideType::chest);
    OpenIf(step >= 1 && step <= 4 && Unlocked().UnlockChest, GuideType::chest);
}

void MapRoot::CheckOpenChestGetRewardGuide() {
    if (Step(GuideType::chest) != 1) return;
    // The booster panel has to be in front, on its "Asset" content, before the guide opens, as
    // step 1 continues there. If it is current already, its content is left alone.
    if (GameController::GetCurrentPanelName() != "UI_BoosterPanel") {
        Game().menuNavigation->OpenPanelCtrl("OpenUIBoosterPanel");
        if (Game().boosterPanel) Game().boosterPanel->ChangeContent("Asset");
    }
    OpenIf(true, GuideType::chest);
}

void MapRoot::CheckHuntGuide() {
    if (Step(GuideType::hunt) >= 0) GameController::AddNewPlayerGuideDicStepIndex("hunt");
}

// A step beyond the final one counts as finished too, while a single guide short of its end, such
// as the chest at 4 of 5, makes the whole answer false.
bool MapRoot::isFinishAllGuideStep() {
    return std::all_of(std::begin(kFinalSteps), std::end(kFinalSteps),
                       [](const auto& guide) { return Step(guide.first) >= guide.second; });
}

// Gives the step reached, not a yes or no; callers compare it themselves. Invite and Activity are
// not supported and give 0 after logging an error, which looks the same as a guide not begun.
int MapRoot::stepIsFinish(GuideType guide) {
    if (guide != GuideType::Invite && guide != GuideType::Activity) return Step(guide);
    Log::Error("没有{}这个类型!", guide == GuideType::Invite ? "Invite" : "Activity");
    return 0;
}

bool MapRoot::IsCanOpenFameUpgade() {
    // Used fame is added back, so buying upgrades does not take the guide away: 300,000 left and
    // 200,000 used still reach 500,000.
    const BigInteger everEarned = GameController::TotalPrestige() + GameDataUtils.m_UseEndPrestige;
    return GameController::CurrentWorldIsNewWorld() || everEarned >= kFameForUpgrades;
}

bool MapRoot::IsFirstManagerHired() { return GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade.at(kFirstManager); }

// Tests the money only, not whether the manager has been hired, so callers ask that separately.
// The manager table must be filled by then.
bool MapRoot::CanPayForFirstManager() {
    return GameController::EnoughMoney(GameDataUtils.VipUpgradeDataInfoList.at(kFirstManager).Price);
}

// The guide's own panel is accepted besides the main menu, so it does not block a following guide.
bool MapRoot::currentPanelIsCanGuide() {
    return GameController::isInUIMenuNavigation() || GameController::GetCurrentPanelName() == "PlayerGuideController";
}

void MapRoot::CheckMenuNavigationLightUp(const std::string& button, bool on) {
    if (Game().menuNavigation) Game().menuNavigation->SetMenuBtnLightUp(button, on);
}

void MapRoot::InitCheckMenuNavigationLightUp() {
    for (const char* button : {"Mail", "Message", "Upgrade", "Booster", "Rebirth"}) {
        CheckMenuNavigationLightUp(button, false);
    }
}
