/*
 * Runs the event's mission panel: the mission rows, the track of score rewards, the score and the
 * remaining time. Awake finds the widgets, numbers the rows and registers for events; OnShow
 * paints everything and starts the timers, which OnExitMoveType stops. Other code drives the panel
 * through those events, such as a row's payment that raises the score. selectID names the chosen
 * reward step, and awardItems_special shows that step in detail and supplies the reward for the
 * award button.
 */
#include "events/missions/UI_MissionPanel_Mono.h"

#include "engine/animation/Animation.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/missions/AwardItem_Activity_Mono.h"
#include "events/missions/MissionItem_Mono.h"
#include "events/missions/ScoreTrack.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UI_MissionPanel_Mono);

namespace {

using Self = UI_MissionPanel_Mono;

constexpr float kSecondsBetweenRows = 0.1f;
constexpr float kScoreCountSeconds = 1;

}  // namespace

void UI_MissionPanel_tcfp::Awake() {
    const Ref<Node> content = Find("PanelInfo/Content");
    m_RemainTime = Find<Text>("PanelInfo/RemainTimeText");
    m_Score = content->Find<Text>("CurrentScore/ScoreText");
    m_AwardButton = content->Find<Button>("AwardButton");
    redPointScoreReward = content->Find("AwardButton/RedPoint");
    taskRewardAnim = Find<Animation>("Task_reward_animation");
    missionItemArray = content->Find("MissionContent")->GetAllInChildren<MissionItem_Mono>(true);
    awardItemArray = content->Find("AwardContent")->GetAllInChildren<AwardItem_Activity_Mono>(true);
    awardItems_special = content->Find<AwardItem_Activity_Mono>("AwardItem_Activity (10)");
}

void UI_MissionPanel_Mono::Awake() {
    UI_MissionPanel_tcfp::Awake();
    // The row's index is its slot in the controller's mission list, so the order of the rows in
    // the scene matters: the one at index 3 is the Pay row. It must be set before ShowSlot runs.
    for (int slot = 0; slot < std::ssize(missionItemArray); ++slot) missionItemArray[slot]->itemID = slot;
    WireButtons();
    ListenToEvents();
}

void UI_MissionPanel_Mono::WireButtons() {
    OnClick("PanelInfo/CloseButton", &Self::OnCloseButtonClick);
    OnClick("PanelInfo/QuestionButton", [] { Game().OpenUIMissionQuestionPanel_Mono(); });
    OnClick("PanelInfo/Content/RefreshButton", &Self::OnRefreshButtonClick);
    OnClick("PanelInfo/Content/AwardButton", &Self::OnAwardButtonClick);
    OnClick("PanelInfo/Content/RankingButton", &Self::OnRankingButtonClick);
}

void UI_MissionPanel_Mono::ListenToEvents() {
    const auto listen = [this](std::string_view key, auto handler) {
        Events::AddKeyEventListener(key, {this, handler});
    };
    listen("UpdateMissionItem", &Self::UpdateMissionItem);
    listen("RefreshMission", &Self::RefreshMission);
    listen("ChangeSelect", &Self::ChangeSelect);
    listen("SelectDefaultShowReward", &Self::SelectDefaultShowReward);
    listen("UpdateSpecialItem", &Self::UpdateSpecialItem);
    listen("UpdateMissionScoreRewardInfo", &Self::UpdateMissionScoreRewardInfo);
    listen("GetScoreRewardSuccess", &Self::GetScoreRewardSuccess);
}

void UI_MissionPanel_Mono::OnShow() {
    GameController::ActivityDesignData_Statistics("event_missionPanel_show");
    GameController::ActivityDesignData_Statistics("event_missionPanel_firstShow");
    taskRewardAnim->SetActive(false);
    // A count left over from an earlier visit would go on writing old numbers over the score set
    // next.
    m_ScoreTween.Kill();
    ShowScore(GameDataUtils.playerScore);
    UpdateRemainTime();
    comp.Stop();
    comp = Every(1s, &Self::UpdateRemainTime);

    UpdateMissionItem();
    for (const Ref<MissionItem_Mono>& row : missionItemArray) row->OnEnter();

    // Unsubscribing first avoids a second handler when the panel is shown again. It also keeps
    // ShowSelection from running while the steps are still being set up and the default is chosen.
    selectID.Unsubscribe(this);
    for (int step = 0; step < std::ssize(awardItemArray); ++step) awardItemArray[step]->Init(step);
    SelectDefaultShowReward();
    selectID.Subscribe({this, [this](int) { ShowSelection(); }});
}

void UI_MissionPanel_Mono::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    comp.Stop();
    for (const Ref<MissionItem_Mono>& row : missionItemArray) row->OnExit();
}

void UI_MissionPanel_Mono::UpdateRemainTime() { m_RemainTime->SetText(ActivityController::Instance().GetRamainTime()); }

void UI_MissionPanel_Mono::OnCloseButtonClick() {
    Game().FixedUIMain->UpdateBattlePassScore();
    Close();
}

void UI_MissionPanel_Mono::OnRefreshButtonClick() {
    GameController::ActivityDesignData_Statistics("event_mission_refresh_click_" +
                                                  std::to_string(GameDataUtils.refreshCount));
    GameController::GAEventNoKey("event_mission_refresh_win_appear");
    GameController::ActivityDesignData_Statistics("event_mission_refresh_click");
    Game().OpenUIMissionRefreshPanel_Mono();
}

void UI_MissionPanel_Mono::OnRankingButtonClick() {
    // Leaves by the same way as the close button, so the main screen's score is updated before the
    // ranking opens.
    OnCloseButtonClick();
    Game().OpenActivityRankPanel();
}

// ---- The missions ----

void UI_MissionPanel_Mono::UpdateMissionItem() {
    for (const Ref<MissionItem_Mono>& row : missionItemArray) row->ShowSlot();
}

void UI_MissionPanel_Mono::RefreshMission() {
    // The mask stays up until the last row's flash has ended and FlashRowsInTurn lifts it.
    Game().OpenCameraMask(true);
    StartCoroutine(FlashRowsInTurn());
}

Coroutine UI_MissionPanel_Mono::FlashRowsInTurn() {
    const Callback<> unblock{this, [] { Game().OpenCameraMask(false); }};
    for (const Ref<MissionItem_Mono>& row : missionItemArray) {
        // The rows start 0.1 seconds apart, so four of them start at 0, 0.1, 0.2 and 0.3. The last
        // to start carries the callback that lifts the mask.
        row->PlayItemFlashAnimation(row == missionItemArray.back() ? unblock : nullptr);
        // The new mission is painted while the flash plays, unlike after a claim, where the row
        // waits for the flash to end.
        row->ShowSlot();
        co_await WaitSeconds{kSecondsBetweenRows};
    }
}

// ---- The score track ----

void UI_MissionPanel_Mono::ChangeSelect(const CEventObj& event) { selectID.Set(event.SelectRewardID); }

// The first reward that waits, or else the next one to work for.
void UI_MissionPanel_Mono::SelectDefaultShowReward() {
    // With steps 0 and 1 claimed and 2 not, this stops at 2. The bound keeps it on the last step
    // when the whole track is claimed. The track must have at least one step.
    int step = 0;
    while (step + 1 < std::ssize(awardItemArray) && ScoreTrack::IsClaimed(awardItemArray[step]->Reward())) ++step;
    selectID.Set(step);
    awardItemArray[step]->ChangeToggleValue(true);
}

void UI_MissionPanel_Mono::ShowSelection() {
    // The detail item has to be brought up to date first, because its Reward() decides whether the
    // button opens.
    UpdateSpecialItem();
    EnableAwardButton(ScoreTrack::CanClaim(awardItems_special->Reward()));
}

void UI_MissionPanel_Mono::UpdateSpecialItem() {
    if (selectID.Get() >= 0) awardItems_special->Init(selectID.Get());
}

// A mission's payment sets isAnim and so plays the sound and the animation; a claimed score reward
// sends the event without it. The selection is checked again because a higher score may have
// unlocked the chosen step.
void UI_MissionPanel_Mono::UpdateMissionScoreRewardInfo(const CEventObj& event) {
    for (const Ref<AwardItem_Activity_Mono>& step : awardItemArray) step->UpdateUI();
    if (event.isAnim) {
        GameController::PlaySound("sfx_GetCrystal");
        taskRewardAnim->SetActive(true);
        taskRewardAnim->PlayForward({}, {this, [this] { taskRewardAnim->SetActive(false); }});
    }
    ShowSelection();
    // The count starts from oldScore, the number now on show. If a count from 40 to 60 is cut off
    // at 52 by a rise to 70, the new one runs from 52 to 70.
    m_ScoreTween.Kill();
    m_ScoreTween = Tween::Value(static_cast<float>(oldScore), static_cast<float>(GameDataUtils.playerScore),
                                kScoreCountSeconds, {this, [this](float score) { ShowScore(Truncate(score)); }});
}

void UI_MissionPanel_Mono::GetScoreRewardSuccess() { EnableAwardButton(false); }

// Button and red dot change together, so the dot is lit exactly when the button is open.
void UI_MissionPanel_Mono::EnableAwardButton(bool enabled) const {
    GameController::CloseOpenButton(enabled, m_AwardButton);
    redPointScoreReward->SetActive(enabled);
}

void UI_MissionPanel_Mono::ShowScore(int score) {
    // Stored for the steps of a running count too, which lets the next count begin without a jump.
    oldScore = score;
    m_Score->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("EventScoreDisplay"), score));
}

void UI_MissionPanel_Mono::OnAwardButtonClick() {
    GameController::GAEventNoKey("event2_rank_reward_" + std::to_string(selectID.Get()));
    // Opens the popup for the reward in the detail item, the same one that ShowSelection tested.
    Game().OpenUIMissionScoreRewardPanel(awardItems_special->Reward());
}
