/*
 * Lists the bands of places with their rewards and tints the band that the player is in.
 * UpdateInfo hands the controller's bands to the list, and each cell then compares its band with
 * the player's place. The place is read when a cell is filled, so a tint does not follow later
 * changes by itself.
 */
#include "events/rivals/UIActivityRankRewardDesPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/rivals/RankRewards.h"
#include "events/schedule/ActivityController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(ActivityRankRewardDesCell);
REGISTER_COMPONENT(ActivityRankRewardListController);
REGISTER_COMPONENT(UIActivityRankRewardDesPanel);

namespace {

std::string IntervalText(const RankRewardConfig& band) {
    // An open-ended band has no worst place worth printing, as it is -1 or the largest int, so its
    // text names only the best one. Other bands read like "4-10".
    if (band.IsOpenEnded())
        return Strings::Format(GameDataUtils.GetUnitLanguageStr("tag_rankingBeyond"), band.Ranking_Up);
    return fmt::format("{}-{}", band.Ranking_Up, band.Ranking_Down);
}

}  // namespace

void ActivityRankRewardDesCell_tcfp::Awake() {
    image_ActivityRankRewardDesCell = Find<Image>("");
    text_txt_Interval = Find<Text>("RankPosInterval/txt_Interval");
    // Kept from before the first tint, for bands that the player is not in.
    originalBgColor = image_ActivityRankRewardDesCell->GetColor();
}

void ActivityRankRewardDesCell::UpdateContent(const RankRewardConfig& band) {
    const bool isOwn = band.Covers(ActivityController::Instance().PlayerRankPos());
    image_ActivityRankRewardDesCell->SetColor(isOwn ? kOwnRowTint : originalBgColor);
    text_txt_Interval->SetText(IntervalText(band));
    for (size_t index = 0; index < RankRewards::kShown; ++index) UpdateImageAndText(band, index);
}

void ActivityRankRewardDesCell::UpdateImageAndText(const RankRewardConfig& band, size_t index) const {
    // Widget names count from 1, so index 0 fills "Reward1".
    const std::string number = std::to_string(index + 1);
    const Ref<Node> slot = Find("Reward" + number);
    slot->SetActive(index < band.rewardList.size());
    // Returning here also keeps the index inside rewardList. A band with one reward hides its
    // second slot and stops.
    if (!slot->IsActiveSelf()) return;
    slot->Find<Image>("img_Reward" + number)->SetSprite(RankRewards::Icon(band.rewardList[index]));
    slot->Find<Text>("txt_Num" + number)->SetText(RankRewards::ShortText(band.rewardList[index]));
}

void UI_ActivityRankRewardDesPanel_tcfp::Awake() {
    activityrankrewardlistcontroller_Scroll_View = Find<ActivityRankRewardListController>("panel/Scroll View");
}

void UIActivityRankRewardDesPanel::Awake() {
    UI_ActivityRankRewardDesPanel_tcfp::Awake();
    OnClick("panel/btn_Close", &UIActivityRankRewardDesPanel::Close);
}

void UIActivityRankRewardDesPanel::UpdateInfo() const {
    activityrankrewardlistcontroller_Scroll_View->UpdateCellData(ActivityController::Instance().rankRewardConfigList);
}
