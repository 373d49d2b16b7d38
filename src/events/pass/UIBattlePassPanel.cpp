/*
 * Shows the progress of the pass and its reward cells. Awake builds the lists of level bars and
 * cells from the level table, so the scene needs a node for each level. OpenUpdatePanelInfo then
 * refreshes the pass rules before it draws anything, because the gauge, the cells and the scroll
 * position read the level worked out there. A timer updates the countdown until the panel goes.
 */
#include "events/pass/UIBattlePassPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "events/pass/PassRewardItem.h"
#include "events/schedule/EventPages.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIBattlePassPanel);

namespace {

constexpr char kCountDownTimer[] = "BattlePassInitLanguage";
constexpr char kUnlockButton[] = "BackGroup/Top/PayPass/OpenMoreChestButton";

int LevelCount() { return static_cast<int>(GameDataUtils.battlePassConfigs.size()); }

// Levels count from 1 and rows from 0, hence the shift. Level 0 is the start of the pass and needs
// no points.
float PointsFor(int level) { return level > 0 ? GameDataUtils.battlePassConfigs.at(level - 1).expNeed : 0; }

float Calculation(float value, float upper, float lower) {
    // Gives the share of the way from lower to upper: 45 points between 30 and 60 give 0.5. At the
    // last level both bounds are the same, and the result is a full bar instead of a division by
    // zero.
    return upper > lower ? (value - lower) / (upper - lower) : 1;
}

std::string GetBattleTime() {
    const int64_t seconds = BattlePass::SecondsLeftInMonth();
    return seconds <= 0 ? "" : GameController::NumToHMS(static_cast<double>(seconds));
}

}  // namespace

void UIBattlePassPanel::Awake() {
    top = Find("BackGroup/Top");
    slidingPanel = Find("BackGroup/ScrollViewControl/Mask/Content/SlidingPanel");
    OnClick("BackGroup/Top/BtnClose", &UIBattlePassPanel::OnBtnClosePanelClick);
    OnClick(kUnlockButton, &UIBattlePassPanel::OnBtnUnLockAdvancedClick);
    OnClick("BackGroup/OpenPanel/btn_Go", &UIBattlePassPanel::OnBtnGoClick);
    SetLvItem();
    GetRewardItem();
}

void UIBattlePassPanel::SetLvItem() {
    for (int level = 1; level <= LevelCount(); ++level) {
        m_LevelBars.push_back(slidingPanel->Find<Image>(fmt::format("BattlePassLevel/lv{}/bar", level)));
    }
}

// The free cells stand at the odd levels.
void UIBattlePassPanel::GetRewardItem() {
    const auto add = [this](const std::string& path, int level) {
        // The cell is initialised as it is added, since UpdateMask needs the button and the level
        // that Init sets.
        m_RewardItems.push_back(slidingPanel->Find<PassRewardItem>(path));
        m_RewardItems.back()->Init(level);
    };
    for (int level = 1; level <= LevelCount(); ++level) {
        add(fmt::format("PayReward/PayReward{}", level), level);
        // Free nodes are numbered without gaps: level 5 uses NormalReward3, as (5 + 1) / 2 is 3.
        if (level % 2 == 1) add(fmt::format("NormalReward/NormalReward{}", (level + 1) / 2), level);
    }
}

void UIBattlePassPanel::OpenUpdatePanelInfo() {
    GameController::GAEventNoKey("battlePass_appear");
    BattlePass::Refresh();
    UpdateScoreInfo();
    UpdatePayReward();
    ScrollToNextReward();
    // Drops a timer left from an earlier opening, so that two never run side by side.
    Scheduler().UnSchedule(kCountDownTimer);
    Scheduler().Loop({this, &UIBattlePassPanel::UpdateCountDown}, 1, kCountDownTimer, TimerPace::Seconds);
}

void UIBattlePassPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // The timer calls into this panel, so it ends together with the showing.
    Scheduler().UnSchedule(kCountDownTimer);
}

void UIBattlePassPanel::UpdateScoreInfo() const {
    const int level = GameDataUtils.currentBattlePassLv;
    // Capped at the last level, which leaves the gauge with equal bounds once the pass is
    // complete.
    const int next = std::min(level + 1, LevelCount());
    const float points = GameDataUtils.userBattlePass.AllScore;
    const float progress = Calculation(points, PointsFor(next), PointsFor(level));

    const Ref<Node> gauge = top->Find("CurrentLevel");
    gauge->Find<Text>("CurrentLv/txt_CurrentLv")->SetText(std::to_string(level));
    gauge->Find<Text>("NextLv/txt_NextLv")->SetText(std::to_string(next));
    gauge->Find<Text>("txt_Progress")->SetText(Strings::Format("{0}/{1}", points, PointsFor(next)));
    gauge->Find<Image>("img_TopBarFill")->SetFillAmount(progress);
    for (int index = 0; index < LevelCount(); ++index) {
        // Bar 0 leads to level 1. At level 2, bars 0 and 1 are full, bar 2 shows the progress
        // towards level 3, and the rest are empty.
        m_LevelBars[index]->SetFillAmount(index < level ? 1 : index == level ? progress : 0);
    }
}

void UIBattlePassPanel::UpdatePayReward() const {
    // Once the premium track is open there is nothing left to buy. The cells are redrawn too,
    // because opening the track unlocks premium rewards at levels already reached.
    Find(kUnlockButton)->SetActive(!GameDataUtils.userBattlePass.isUnlockAdvanced);
    UpdateRewardItem();
}

void UIBattlePassPanel::UpdateRewardItem() const {
    for (const Ref<PassRewardItem>& item : m_RewardItems) item->UpdateMask();
}

void UIBattlePassPanel::UpdateCountDown() {
    SetText("BackGroup/Top/TimeBg/txt_CountDown",
            GameDataUtils.GetUnitLanguageStr("BattlePass_time") + GetBattleTime());
}

// Mapping the levels evenly onto the whole scroll range keeps the chosen one inside the window.
void UIBattlePassPanel::ScrollToNextReward() const {
    // With nothing to claim, the view goes to the next level to reach.
    const int level = BattlePass::FirstWaitingLevel().value_or(GameDataUtils.currentBattlePassLv + 1);
    // Level 1 gives 0 and the last level 1; of 20 levels, level 11 gives 10/19, about 0.53. The
    // clamp is for a finished pass, where the level sought lies one past the end.
    const float depth = Clamp01(static_cast<float>(level - 1) / static_cast<float>(LevelCount() - 1));
    Find<ScrollRect>("BackGroup/ScrollViewControl")->SetNormalizedPosition(1, 1 - depth);
}

void UIBattlePassPanel::OnBtnClosePanelClick() {
    Close();
    GameController::GAEventNoKey("battlePass_closeBtn_click");
}

void UIBattlePassPanel::OnBtnUnLockAdvancedClick() {
    Game().OpenBattlePassPayPanel();
    GameController::GAEventNoKey("battlePass_unlockBtn_click");
}

void UIBattlePassPanel::OnBtnGoClick() {
    GameController::GAEventNoKey("battlePass_goBtn_click");
    Close();
    // Inside an event world the missions open directly. Elsewhere the panel of the current event's
    // world opens, with an empty picture name if no page is found.
    if (GameDataUtils.IsEventWorld()) return Game().OpenUIMissionPanel();
    const ActivityPageConfigs* page = EventPages::Find(GameDataUtils.m_CurrentActivityID);
    Game().OpenOtherWorldPanel(GameDataUtils.m_CurrentActivityID, page ? page->PanelImgName : "");
}
