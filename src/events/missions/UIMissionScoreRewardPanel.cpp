/*
 * Shows one score reward and claims it through ScoreTrack when the player presses the button.
 * InitInfo must come first, since GetReward claims the reward stored there. After a successful
 * claim, events tell the mission panel to redraw its track and move its selection.
 */
#include "events/missions/UIMissionScoreRewardPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/ScoreTrack.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMissionScoreRewardPanel);

void UI_MissionScoreRewardPanel_tcfp::Awake() {
    m_Icon = Find<Image>("panel/img_Reward");
    m_Count = Find<Text>("panel/img_Reward/txt_RewardCout");
    m_Description = Find<Text>("panel/txt_Des");
}

void UIMissionScoreRewardPanel::Awake() {
    UI_MissionScoreRewardPanel_tcfp::Awake();
    OnClick("panel/btn_Close", &UIMissionScoreRewardPanel::Close);
    OnClick("panel/btn_GetReward", &UIMissionScoreRewardPanel::GetReward);
}

void UIMissionScoreRewardPanel::InitInfo(const MissionScoreReward& data) {
    _data = data;
    m_Icon->SetSprite(ScoreTrack::Icon(data));
    m_Count->SetText(ScoreTrack::CountText(data));
    m_Description->SetText(
        Strings::Format(GameDataUtils.GetUnitLanguageStr("DescText_progressReward"), ScoreTrack::Name(data)));
}

void UIMissionScoreRewardPanel::GetReward() {
    if (!ActOnce()) return;
    // A refused claim closes the panel without sending events or statistics.
    if (!ScoreTrack::Claim(_data)) return Close();
    Events::DisPatchEvent("GetScoreRewardSuccess");
    Events::DisPatchEvent("UpdateMissionScoreRewardInfo");
    Close();
    Events::DisPatchEvent("UpdateSpecialItem");
    // Must follow the claim, because the mission panel's handler steps past rewards that are
    // already marked as claimed.
    Events::DisPatchEvent("SelectDefaultShowReward");
    GameController::ActivityDesignData_Statistics("event_score_firstReward");
    GameController::ActivityDesignData_Statistics("event_score_reward_" + std::to_string(_data.ID));
}
