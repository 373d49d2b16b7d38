/*
 * Decides which red dots show, mostly by polling: CheckMenuRedPoint looks at the mail, the free
 * chest and the rebirth, and hands each result to OpenRedpoint. That applies the vetoes kept in
 * the menu, such as a mail dot that was dismissed, and sends the result to the button's dot or to
 * the heads-up display. Events may set a dot in between, and it then lasts until a check decides
 * otherwise.
 */
#include "engine/animation/Animation.h"
#include "framework/events/CEventObj.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "social/mail/ServerMailController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kMailIcon[] = "MenuLayout/btnEmail/Image";
/// A rebirth is advised once it would multiply profits by more than this.
constexpr double kWorthwhileRebirth = 2;

// The exchange clears the flag as it is read, so a check that repeats every second reports once. A
// flag is left alone until the number of rebirths matches its own.
void ReportRebirthAdvice() {
    if (GameDataUtils.m_ReSetCount == 1 && std::exchange(GameDataUtils.GA_ReSetTipsApper_2, false)) {
        GameController::GAEvent("newPlayer_reset2_tips");
    }
    if (GameDataUtils.m_ReSetCount == 2 && std::exchange(GameDataUtils.GA_ReSetTipsApper_3, false)) {
        GameController::GAEvent("newPlayer_reset3_tips");
    }
}

}  // namespace

void UIMenuNavigation::OpenRedpoint(MenuBtnType type, bool on) {
    switch (type) {
        case MenuBtnType::Email: return ShowDot(type, on && !mailRedPointerBeenClosed);
        case MenuBtnType::Rebirth: return Game().FixedUIMain->OpenFameResetRedPoint(on);
        // RebirthRed is 5 but is drawn as Rebirth, hence on imgRedPoint4.
        case MenuBtnType::RebirthRed: return ShowDot(MenuBtnType::Rebirth, on && RisetRedPointCanOpen);
        default: return ShowDot(type, on);
    }
}

// Shows the dot at once without asking for advice; the next check hides it again if a rebirth is
// not worth it.
void UIMenuNavigation::OpenCloseRiseRedPoint(bool on) {
    RisetRedPointCanOpen = on;
    ShowDot(MenuBtnType::Rebirth, on);
}

void UIMenuNavigation::CheckMenuRedPoint() {
    const NewPlayerGuideData& unlocked = GameDataUtils.m_NewPlayerGuideData;

    const bool mailIsRed = unlocked.UnlockLine6 && ServerMailController::Instance().HasUnfinishedMail();
    OpenRedpoint(MenuBtnType::Email, mailIsRed);
    const bool mailJumps = mailIsRed && unlocked.MailIsNew && !Game().MailNewsPanelIsOpen;
    mailJumps ? PlayMailJumpAnim() : StopMailJumpAnim();

    if (GameDataUtils.m_ReSetCount > 0 || unlocked.UnlockLine5) {
        OpenRedpoint(MenuBtnType::Booster, HasUnseenFreeChest());
    }

    const int CheckTowerIndex = GameController::CheckUnLockTowerIndex();
    // Call this once per check, since it also counts the cooldown down.
    const auto [newBuilding, recommended] = AdviseOnRebirth(CheckTowerIndex);
    if (!GameDataUtils.IsEventWorld()) Game().OpenAndCloseReSetTips(newBuilding, CheckTowerIndex, recommended);
    if (newBuilding || recommended) ReportRebirthAdvice();
    OpenRedpoint(MenuBtnType::RebirthRed, newBuilding || recommended);
    // Away from the home screen the notice keeps its last state. A new building alone lights the
    // button's dot but not this notice.
    if (unlocked.UnlockLine4 && Game().IsUIHome()) OpenRedpoint(MenuBtnType::Rebirth, recommended);
}

bool UIMenuNavigation::HasUnseenFreeChest() const {
    if (boosterIsSeened || !MapRoot::Instance()->isUnlockChest || !GameController::IsOneWorld()) return false;
    const NetWorkCDData chest = GameDataUtils.GetNetWorkCDData(CDType::FreeChest);
    return chest.EachCDUseCount < chest.DailyUseLimit && chest.CurrentCD <= 0;
}

// The factor has to exceed 2; exactly 2 gives no advice. For a building still locked the cooldown
// is neither consulted nor counted. For an unlocked one, a cooldown of 18 silences eighteen
// checks, and the nineteenth may recommend again.
UIMenuNavigation::RebirthAdvice UIMenuNavigation::AdviseOnRebirth(int towerIndex) {
    if (GameDataUtils.m_ReSetCount <= 0 && !GameDataUtils.m_NewPlayerGuideData.UnlockLine7) return {};
    const bool worthwhile = Game().NextPrestigeMut > kWorthwhileRebirth;
    if (!GameDataUtils.m_UnlockTowerDataList.at(towerIndex).IsUnlock) return {.newBuilding = worthwhile};
    if (rebirthIsRedCD == 0) return {.recommended = worthwhile};
    --rebirthIsRedCD;
    return {};
}

void UIMenuNavigation::ShowDot(MenuBtnType button, bool on) const {
    Find("MenuLayout/imgRedPoint" + std::to_string(static_cast<int>(button)))->SetActive(on);
}

void UIMenuNavigation::CheckMenuRedPointState(const CEventObj& event) {
    if (event.RedPointType == "Mail" && !event.isOpenRedPoint) {
        // Holds the dot off through the later checks until a CheckMailRedpointAngin event lifts
        // it.
        mailRedPointerBeenClosed = true;
        OpenRedpoint(MenuBtnType::Email, false);
    }
    OpenRedpoint(MenuBtnType::Upgrade, event.isOpenRedPoint);
}

void UIMenuNavigation::PlayMailJumpAnim() const {
    const Ref<Animation> jump = Find<Animation>(kMailIcon);
    // Called again at every check, so a jump under way is left to run on.
    if (!jump->IsPlaying()) jump->Play();
}

void UIMenuNavigation::StopMailJumpAnim() const {
    const Ref<Animation> jump = Find<Animation>(kMailIcon);
    if (!jump->IsPlaying()) return;
    jump->Pose({}, 0);
    jump->Find("Icon")->SetAnchoredPosition(mailPos);
}
