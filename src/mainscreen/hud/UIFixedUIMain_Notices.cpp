/*
 * Shows the main screen's notices: milestone toast, tower banner and hint, fame notice, and the
 * prompts to share a money level. SetUpNotices must run first, as it fetches the toast's tween and
 * the two positions that the slides use. A milestone event fills the toast and slides it in; then
 * a guide starts, a timer is set to slide it back, or it stays until something else moves it. The
 * money prompts are not opened here but queued in GameDataUtils.sharePanelInfoList with a weight
 * and the method that opens them.
 */
#include "engine/animation/Animation.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/CEventMonitor.h"
#include "framework/tweens/NodeTweeners.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/HudPaths.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "mainscreen/menu/UIMenuNavigation.h"
#include "production/views/LineLooks.h"
#include "social/sharing/SharePrompts.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"

using namespace HudPaths;

namespace {

constexpr char kToast[] = "MilestoneCompleteTips";
constexpr char kToastTimer[] = "DelayCloseMilestoneCompleteTips";
constexpr char kTowerHint[] = "NewTowerTips";
constexpr char kFameNotice[] = "imgRedPoint4";

constexpr float MilestoneCompleteApperDuration = 3;
constexpr int kAllLinesIcon = 10;
/// How far the treasure hunt's button makes way for the building hint, and for the fame notice.
constexpr float ButtonOffSet = 150;
constexpr float ButtonOffSet_N = 200;

// shareRow finds the row that holds the money level and is also handed to the opening method;
// onceFlag names the entry that keeps the prompt from being queued twice.
struct CashPrompt {
    int shareRow;
    const char* onceFlag;
    void (GameController::*open)(int);
    int weight;
};

// Each row and flag named here needs its entry in the GameDataUtils dictionaries, because
// ShowCashSharePanel looks them up without a fallback.
constexpr CashPrompt kCashPrompts[]{
    {9, "MoneyLevel1", &GameController::OpenUICashSharePanel1_1, 90},
    {10, "MoneyLevel2", &GameController::OpenUICashSharePanel1_2, 100},
    {11, "MoneyLevel3", &GameController::OpenUICashSharePanel2, 110},
    {12, "MoneyLevel4", &GameController::OpenUICashSharePanel2, 120},
    {13, "MoneyLevel5", &GameController::OpenUICashSharePanel3, 130},
};

/// Both of its first steps need the toast, so a guide that was quit between them goes on at the next milestone.
bool StartsMilestoneGuide(const MilestoneData& milestone) {
    const std::vector<ProductionData>& lines = GameDataUtils.m_ProductionData;
    // A negative target such as -1 turns into a huge unsigned number, so the size test below
    // rejects it along with targets past the end, before the line is indexed.
    const auto line = static_cast<size_t>(milestone.BuffTarget);
    return GameDataUtils.GuideProgress(GuideType::milestone).StepIndex <= 1 && line < lines.size() &&
           lines[line].Milestone > 0;
}

}  // namespace

void UIFixedUIMain::MilestoneCompleteTipsApperQueue(const CEventObj& event) {
    if (!event.MilestoneData) return;
    MilestoneCompleteTipsApper(*event.MilestoneData);
    // Despite its name, the exit position is where the toast stands while shown; the start
    // position is where it goes back to.
    SlideMilestoneToast(milestoneCompleteTipsExitPos);
    // Without this, the timer of an earlier toast would cut the new one short: a toast at second 0
    // and another at second 2 would both be gone at second 3.
    Scheduler().UnSchedule(kToastTimer);

    if (StartsMilestoneGuide(*event.MilestoneData)) {
        Game().menuNavigation->ForceOpenMenu(true);
        Game().OpenPlayerGuideController(GuideType::milestone);
    } else if (!event.MilestoneTipsClickEnd) {
        Scheduler().Schedule({this, &UIFixedUIMain::DelayCloseMilestoneCompleteTips}, MilestoneCompleteApperDuration,
                             kToastTimer);
    }
}

void UIFixedUIMain::DelayCloseMilestoneCompleteTips() { SlideMilestoneToast(milestoneCompleteTipsStartPos); }

void UIFixedUIMain::TOPNewTowerTipsApper(float seconds) {
    const Ref<BaseTweener> banner = Find<BaseTweener>("TOPNewTowerTips");
    banner->PlayForward();
    Scheduler().Restart({banner, &BaseTweener::PlayReverse}, seconds, "TOPNewTowerTipsApper");
}

void UIFixedUIMain::OpenAndCloseReSetTips(bool open, int towerIndex, int type) {
    // The building hint raises the button by 150; closing it with type 1 leaves 200 for the fame
    // notice, and any other close gives 0. The raise is added to the stored resting position, so
    // repeated calls do not add up.
    const float raise = open ? ButtonOffSet : type == 1 ? ButtonOffSet_N : 0;
    Find(kTreasureHunt)->SetAnchoredPosition(m_TreasureHuntBtnPos + Vec2{0, raise});
    const Ref<Node> hint = Find(kTowerHint);
    hint->SetActive(open);
    if (!open) return;
    hint->Find<Image>("TowerIcon")->SetSprite(GameController::LoadTowerSpriteTypeSp(towerIndex).TowerIcon);
    hint->Find<SplitBigIntegerText>("TipsText")->SetLanguageText("NewTowerTips_1", "NewTowerTips_2");
}

void UIFixedUIMain::OpenFameResetRedPoint(bool open) { Find(kFameNotice)->SetActive(open); }

void UIFixedUIMain::ShowCashSharePanel() {
    for (const CashPrompt& prompt : kCashPrompts) {
        // A reference, so that writing 0 below reaches the stored flag and the prompt is not
        // queued again at the next second.
        int& isStillToCome = GameDataUtils.isFirstReachDict.at(prompt.onceFlag);
        const int exponent = GameDataUtils.shareItemInfoDict.at(prompt.shareRow).Trigger_condition;
        // Skips a single prompt and goes on, so a large jump in money can queue several levels in
        // one pass.
        if (isStillToCome != 1 || GameDataUtils.m_CurrentMoney < MyBigIntegerPow(10, exponent)) continue;
        isStillToCome = 0;
        GameDataUtils.sharePanelInfoList.push_back({.callback1 = {&Game(), prompt.open},
                                                    .parameter1 = prompt.shareRow,
                                                    .parameter2 = -1,
                                                    .weight = prompt.weight});
    }
}

// Computes a times 10 to the power b - 1, which is a to the power b for the 10 that
// ShowCashSharePanel passes: 10 and 3 give 100 * 10 = 1000. An exponent below 1 gives 0, not 1.
BigInteger UIFixedUIMain::MyBigIntegerPow(int a, int b) { return b < 1 ? 0 : BigInteger::Pow(10, b - 1) * a; }

void UIFixedUIMain::SetUpNotices() {
    m_MilestoneToast = Find<QVTweenRectTranPosition>(kToast);
    // Both ends must be saved before the first slide, because SlideMilestoneToast overwrites the
    // tween's To.
    milestoneCompleteTipsStartPos = m_MilestoneToast->Form;
    milestoneCompleteTipsExitPos = m_MilestoneToast->To;
    OnClick(kToast, [this] {
        Game().menuNavigation->OpenPanelCtrl("OpenMessagePanel");
        DelayCloseMilestoneCompleteTips();
    });
    OnClick(kTowerHint, &UIFixedUIMain::OpenRiseFamePanel);
    OnClick(kFameNotice, &UIFixedUIMain::OpenRiseFamePanel);
    Every(1s, [] {
        if (AreSharePromptsDue()) ShowCashSharePanel();
    });
}

void UIFixedUIMain::MilestoneCompleteTipsApper(const MilestoneData& milestone) {
    // An UnLockID of -1 means the bonus applies to all lines, which then get a shared icon and
    // name instead of those of BuffTarget.
    const bool allLines = milestone.UnLockID == -1;
    const Ref<Node> toast = Find(kToast);
    toast->Find<Image>("Icon")->SetSprite(
        GameController::LoadProductionIcon(allLines ? kAllLinesIcon : milestone.BuffTarget));
    toast->Find<Text>("ProductionName")
        ->SetText(allLines ? GameDataUtils.GetUnitLanguageStr("AllProduction") : LineLooks::Name(milestone.BuffTarget));
    const std::string power =
        allLines ? Strings::FromDouble(milestone.BuffPower) : Strings::Fixed(milestone.BuffPower, 0);
    toast->Find<Text>("TipsText")->SetText(GameDataUtils.GetUnitLanguageStr(milestone.BuffType) + " X" + power);
    toast->Get<Animation>()->PlayForward();
}

// Both directions are played forward towards a new target, so sliding out is simply a slide to the
// start position.
void UIFixedUIMain::SlideMilestoneToast(Vec2 to) {
    m_MilestoneToast->StartValue();
    m_MilestoneToast->To = to;
    m_MilestoneToast->PlayForward();
}

void UIFixedUIMain::PlayUpgradearrowAnim() {
    const Ref<Animation> arrow = Find<Animation>("Upgradearrow");
    // A call during the animation lets it finish instead of starting it over.
    if (!arrow->IsPlaying()) arrow->Play();
}

void UIFixedUIMain::UpdateChangeLangua() {
    Find(kFameNotice)->Find<Text>("TipsBG/TipsText")->SetKey("FameNotice");
    Find(kTowerHint)->Find<SplitBigIntegerText>("TipsText")->SetLanguageText("NewTowerTips_1", "NewTowerTips_2");
}

void UIFixedUIMain::OpenRiseFamePanel() {
    Events::DisPatchEvent("PublicOpenPanelCtrl", {.KeyStr = "OpenRiseFamePanel"});
}
