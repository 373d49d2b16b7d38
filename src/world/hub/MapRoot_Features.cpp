/*
 * Turns the player's progress into open features. A repeating check compares lines, money and
 * lifetime earnings with thresholds and latches a flag for each feature earned. On the pass that
 * sets a flag, the menu or the fixed main UI is shown afresh, so the work is done once per unlock.
 * Most flags sit in the shared guide data, which the guides read as well. Entering a world must
 * first show what is already unlocked and then start the check.
 */
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "state/GameDataUtils.h"
#include "world/camera/CameraControllerTest.h"
#include "world/hub/MapRoot.h"

namespace {

/// Some line at the first level opens the menu, and the top line at the second the counselors.
constexpr int kMenuLevel = 25;
constexpr int kCounselorLevel = 50;

// A mutable reference, so Unlock on its fields writes straight into the shared game state.
NewPlayerGuideData& Unlocked() { return GameDataUtils.m_NewPlayerGuideData; }

/// Sets a flag that is earned and still clear. True when it did.
bool Unlock(bool& flag, bool isEarned) {
    // Testing the flag first makes it a latch. A set flag stays set when the condition later
    // fails, and the caller's follow-up runs only on the change from false to true.
    if (flag || !isEarned) return false;
    flag = true;
    return true;
}

// Looks at the level alone, not at whether the line is active. An empty list gives false.
bool AnyLineHasLevel(int level) {
    const auto& lines = GameDataUtils.m_ProductionData;
    return std::any_of(lines.begin(), lines.end(), [level](const ProductionData& line) { return line.Level >= level; });
}

// Both ends are included: 0 to 4 sends the event for five lines. The same UpCount goes with both
// events.
void OpenLines(int first, int last, int levels, bool levelUpToo) {
    for (int line = first; line <= last; ++line) {
        const CEventObj event{.ProductionID = line, .UpCount = levels};
        Events::DisPatchEvent("UnLockProduction", event);
        if (levelUpToo) Events::DisPatchEvent("ProductionLevelUp", event);
    }
}

}  // namespace

// The stored flags are shown before the check starts, because the check refreshes the UI only for
// flags it newly sets. Features earned in an earlier session would otherwise stay closed.
void MapRoot::InitFunctionEnter() {
    SetMenuUIOpenClose(Unlocked());
    ControlFunctionOpenClose(Unlocked());
    CheckFunctionUnloclStageB();
}

void MapRoot::SetMenuUIOpenClose(const NewPlayerGuideData& unlocked) {
    if (!Game().menuNavigation) return;
    const bool all = GameController::CurrentWorldIsNewWorld();
    // The menu as a whole opens once either the info or the upgrade entry has been earned, so the
    // first argument is the OR of those two conditions. In a new world everything here is open
    // whatever the flags say.
    Game().menuNavigation->OpenCloseMenu(all || unlocked.FirstLineLevelPass || unlocked.UnlockVip,
                                         /*mail*/ all || unlocked.UnlockLine6,
                                         /*info*/ all || unlocked.FirstLineLevelPass,
                                         /*upgrade*/ all || unlocked.UnlockVip,
                                         /*booster*/ all || unlocked.UnlockLine4,
                                         /*rebirth*/ all || unlocked.UnlockLine7);
}

void MapRoot::ControlFunctionOpenClose(const NewPlayerGuideData& unlocked) {
    if (!Game().FixedUIMain) return;
    const bool all = GameController::CurrentWorldIsNewWorld();
    // Three entries differ from the rest. The shop also needs IsOpenPurchase, even in a new world.
    // The treasure hunt is closed in a new world. The wheel follows the money at the time of the
    // call rather than a saved flag.
    Game().FixedUIMain->ControlFunctionOpenClose(/*video buff*/ all || unlocked.UnlockLine6,
                                                 /*exchange*/ all || unlocked.UnlockCounselor,
                                                 /*shop*/ (all || unlocked.UnlockLine5) && Game().IsOpenPurchase(),
                                                 /*diamonds*/ all || unlocked.UnlockDiamond,
                                                 /*treasure hunt*/ !all && unlocked.UnlockChest,
                                                 /*wheel*/ all || isUnlockTurnable(),
                                                 /*buy quantity*/ all || unlocked.FirstLineLevelPass,
                                                 /*other world*/ false);
}

void MapRoot::CheckFunctionUnloclStageB() {
    // UnlockByLines comes first because UnlockUnderground reads the UnlockLine4 flag it sets; in
    // this order both take effect in the same pass.
    const auto check = [this] {
        UnlockByLines();
        UnlockByMoney();
        UnlockUnderground();
    };
    Scheduler().Loop({this, check}, 1, "CheckFunctionUnloclStageB");
}

// After each flag only the UI that reads it is refreshed: UnlockLine7 concerns the menu alone,
// while UnlockLine6 opens both the mail entry and the video buff and so refreshes both. A new use
// of a flag in either UI method needs its refresh added here.
void MapRoot::UnlockByLines() {
    NewPlayerGuideData& unlocked = Unlocked();
    if (Unlock(unlocked.FirstLineLevelPass, AnyLineHasLevel(kMenuLevel))) {
        SetMenuUIOpenClose(unlocked);
        ControlFunctionOpenClose(unlocked);
        CheckMenuNavigationLightUp("Message", true);
    }
    // The number is a count of active lines, not an index: any four active lines earn this flag.
    if (Unlock(unlocked.UnlockLine4, CountUnlockLineNum(4))) {
        GameController::GAEvent("newPlayer_booster_unlock");
        SetMenuUIOpenClose(unlocked);
        CheckMenuNavigationLightUp("Booster", true);
    }
    if (Unlock(unlocked.UnlockDiamond, GameDataUtils.m_CurrentDiamondNum > 0)) ControlFunctionOpenClose(unlocked);
    if (Unlock(unlocked.UnlockLine5, CountUnlockLineNum(5))) ControlFunctionOpenClose(unlocked);
    if (Unlock(unlocked.UnlockLine6, CountUnlockLineNum(6))) {
        GameController::GAEvent("newPlayer_mail_unlcok");
        SetMenuUIOpenClose(unlocked);
        ControlFunctionOpenClose(unlocked);
        CheckMenuNavigationLightUp("Mail", true);
        currentUFOCountTime = 0;
        ResetUFOTime();
    }
    if (Unlock(unlocked.UnlockLine7, CountUnlockLineNum(7))) SetMenuUIOpenClose(unlocked);
    // This one asks for the last line itself rather than a count. The result is dropped since
    // neither UI method reads the flag.
    Unlock(unlocked.UnlockLine10, GameDataUtils.m_ProductionData.at(kLineCount - 1).Active);
    // Recomputed on each pass rather than latched. It opens the second tab in
    // SetOpenCloseUpgradeBtn.
    isFirstReSet = GameDataUtils.m_ReSetCount > 0;
}

void MapRoot::UnlockByMoney() {
    NewPlayerGuideData& unlocked = Unlocked();
    if (Unlock(isEnought1B, isUnlockTurnable())) ControlFunctionOpenClose(unlocked);

    const bool isTopLineReady = GameDataUtils.m_ProductionData.at(kLineCount - 1).Level >= kCounselorLevel;
    // Follows the money, so it can fall back to false after spending, while the saved flag below
    // stays set. Once that flag is set, the top line's level no longer matters, so a line that
    // starts over does not close the counselors.
    isUnlockCounselor =
        GameDataUtils.m_TotalMoney >= Game().OnehundredT && (unlocked.UnlockCounselor || isTopLineReady);
    if (Unlock(unlocked.UnlockCounselor, isUnlockCounselor)) {
        ControlFunctionOpenClose(unlocked);
        CheckMenuNavigationLightUp("Upgrade", true);
    }

    // The same split: the member follows the money, the saved flag keeps the unlock.
    isUnlockChest = GameDataUtils.m_TotalMoney >= Game().OneQ;
    if (Unlock(unlocked.UnlockChest, isUnlockChest)) {
        ControlFunctionOpenClose(unlocked);
        CheckMenuNavigationLightUp("Booster", true);
    }
}

void MapRoot::UnlockUnderground() {
    GameController& game = Game();
    if (Unlock(isUnlockMap2, IsUnlockUndergroundMap2())) {
        // Set here too, so that the Unlock of the same flag further down finds it done and does
        // not call UnLockMap a second time.
        isUnlockUnderground = true;
        game.UnLockMap(true);
    }
    if (Unlocked().UnlockLine4) {
        const BigInteger& earnings = GameDataUtils.m_LifetimeEarnings;
        // An event world qualifies at any earnings, the main world only from OneT.
        const bool hasEvents = GameDataUtils.IsEventWorld() || (GameDataUtils.IsMainWorld() && earnings >= game.OneT);
        // Not latched, so a FixedUIMain that appears later still learns of it on the next pass.
        if (hasEvents && game.FixedUIMain) game.FixedUIMain->IsTheActivityOpen(true);
        // Being inside the UnlockLine4 branch is the whole condition; Unlock serves only to run
        // this once.
        if (Unlock(isUnlockUnderground, true)) game.UnLockMap(true);
        if (Unlock(GameDataUtils.isOpenTheTimeMachine, earnings >= game.TwohundredT)) game.UnLockMap(true);
    }
    // Either route above sets isUnlockUnderground, so the saved flag and the event are handled
    // once, here.
    if (Unlock(Unlocked().UnlockMap2, isUnlockUnderground)) GameController::GAEventNoKey("newPlayer_baseroom_2_unlock");
    if (game.m_CameraCtrl) game.m_CameraCtrl->CheckUnderGroupUnLock();
}

// Answers yes or no rather than giving the count: with five active lines, 4 gives true and 6 gives
// false.
bool MapRoot::CountUnlockLineNum(int atLeast) {
    const auto& lines = GameDataUtils.m_ProductionData;
    return std::count_if(lines.begin(), lines.end(), [](const ProductionData& line) { return line.Active; }) >= atLeast;
}

bool MapRoot::IsUnlockUndergroundMap2() {
    return GameDataUtils.m_LifetimeEarnings >= Game().TwohundredT || GameController::CurrentWorldIsNewWorld();
}

// Reads the money at each call, so unlike a latched flag the answer can turn back to false.
bool MapRoot::isUnlockTurnable() { return GameDataUtils.m_TotalMoney >= Game().OneB; }

// Underground all three tabs are open; elsewhere each waits for its own flag.
void MapRoot::SetOpenCloseUpgradeBtn(const Callback<bool, bool, bool>& showTabs) const {
    const bool all = GameDataUtils.IsUnderground();
    showTabs(all || Unlocked().UnlockVip, all || isFirstReSet, all || Unlocked().UnlockCounselor);
}

// The reverse of the upgrade tabs: outside the main world all three are closed, whatever has been
// unlocked.
void MapRoot::SetOpenCloseBoostBtn(const Callback<bool, bool, bool>& showTabs) {
    const bool any = GameDataUtils.IsMainWorld();
    showTabs(any && Unlocked().UnlockLine4, any && Unlocked().UnlockChest, any && Unlocked().UnlockChest);
}

void MapRoot::FunctionUnlockGuideTest(GuideType guide) {
    switch (guide) {
        case GuideType::milestone: OpenLines(0, 0, kMenuLevel, true); break;
        case GuideType::vip: GameController::ADDMoney(1'000'000); break;
        case GuideType::booster: OpenLines(0, 4, 2, false); break;
        case GuideType::rebirth: OpenLines(6, 6, 1, false); break;
        case GuideType::turntable: GameController::ADDMoney(Game().OneT); break;
        case GuideType::counselor:
        case GuideType::exchangeGoldTickets:
            GameController::ADDMoney(Game().OnehundredT);
            // The money and the top line's level are the two halves of the counselor's condition,
            // so both are provided.
            OpenLines(0, kLineCount - 1, kCounselorLevel, true);
            break;
        case GuideType::chest:
        case GuideType::hunt:
            GameController::ADDMoney(Game().OneQ);
            OpenLines(0, kLineCount - 1, 100, true);
            break;
        case GuideType::fame: GameController::ADDPrestige(500'000); break;
        case GuideType::UnlockMap2:
        case GuideType::InMap2:
        case GuideType::VipSkill: GameController::ADDMoney(Game().oneE21); break;
        default: break;
    }
}
