/*
 * Shows the reward owed for the player's rank and pays it on request. UpdateInfo must run first,
 * since it loads the band that both the icons and GetReward use. Closing the dialog leaves
 * playerRewardID alone, so the reward stays owed, while GetReward clears it.
 */
#include "events/rivals/UIActivityRankRewardGetPanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/rivals/RankRewards.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIActivityRankRewardGetPanel);

void UI_ActivityRankRewardGetPanel_tcfp::Awake() { text_txt_Des = Find<Text>("panel/txt_Des"); }

void UIActivityRankRewardGetPanel::Awake() {
    UI_ActivityRankRewardGetPanel_tcfp::Awake();
    OnClick("panel/btn_Close", &UIActivityRankRewardGetPanel::Close);
    OnClick("panel/btn_GetReward", &UIActivityRankRewardGetPanel::GetReward);
}

void UIActivityRankRewardGetPanel::UpdateInfo() {
    // With no reward owed the ID is -1, which gives an empty band and hides both icons.
    config = ActivityController::Instance().GetRankReward(GameDataUtils.playerRewardID);
    for (size_t index = 0; index < RankRewards::kShown; ++index) UpdateImage(index);
    text_txt_Des->SetText(Strings::Format(GameDataUtils.GetUnitLanguageStr("DescText_rankReward"),
                                          GameDataUtils.playerRankPos,
                                          GameDataUtils.GetUnitLanguageStr("event_name1")));
}

void UIActivityRankRewardGetPanel::UpdateImage(size_t index) const {
    const std::string number = std::to_string(index + 1);
    const Ref<Image> icon = Find<Image>("panel/img_Reward" + number);
    icon->SetActive(index < config.rewardList.size());
    // Past this point the index lies inside rewardList.
    if (!icon->IsActiveSelf()) return;
    icon->SetSprite(RankRewards::Icon(config.rewardList[index]));
    icon->Find<Text>("txt_Reward" + number)->SetText(RankRewards::LongText(config.rewardList[index]));
}

void UIActivityRankRewardGetPanel::GetReward() {
    // Set to -1 before paying, so the reward no longer counts as owed. The old ID is kept for the
    // statistics below.
    const int bandID = std::exchange(GameDataUtils.playerRewardID, -1);
    // Pays the whole list, including rewards beyond the two that are shown.
    for (const SingleRankReward& reward : config.rewardList) RankRewards::DealWithReward(reward);
    ++GameDataUtils.currentEnterActivityCount;

    // back() needs at least one reward; the event is named after the last one's type.
    if (!config.rewardList.empty()) {
        GameController::GAEventNoKey("event2_rank_reward_" + config.rewardList.back().RewardType);
    }
    GameController::ActivityDesignData_Statistics("event_rank_reward_" + std::to_string(bandID));
    GameController::ActivityDesignData_Statistics("event_rank_firstReward");
    Close();
    // Sent after the ID is cleared, so listeners find the reward already claimed.
    Events::DisPatchEvent("UpdataOtherWorldBtnIcon");
}
