/*
 * Shows the event's leaderboard with the player's own row and the remaining time. UpdateInfo has
 * the controller rank the player again and then copies the listed rows into the cells. After that
 * only the remaining time is refreshed, once a second.
 */
#include "events/rivals/UIActivityRankPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/rivals/RankRewards.h"
#include "events/schedule/ActivityController.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(ActivityRankCell);
REGISTER_COMPONENT(ActivityRankListController);
REGISTER_COMPONENT(UIActivityRankPanel);

namespace {

constexpr int kBadgePlaces = 3;

}  // namespace

// Read before any tint is applied, so that UpdateContent can restore it when the cell shows a
// rival.
void ActivityRankCell::Awake() { originalBg = Find<Image>("Bg")->GetColor(); }

void ActivityRankCell::UpdateContent(const RankAIConfig& row) {
    const Ref<Image> background = Find<Image>("Bg");
    background->SetColor(row.IsPlayer ? kOwnRowTint : originalBg);
    // Odd and even places alternate between two backgrounds.
    background->SetSprite(
        Sprite::Load(row.RankPos % 2 == 1 ? "TexturesOnLoad/Ranking_List4" : "TexturesOnLoad/Ranking_List5"));
    Find<Text>("Name/txt_Name")->SetText(row.Name);
    Find<Text>("Score/txt_Score")->SetText(std::to_string(row.curScore));
    SetRankPosTitle(row.RankPos);
}

void ActivityRankCell::SetRankPosTitle(int place) const {
    Find<Text>("txt_RankPos")->SetText(std::to_string(place));
    const Ref<Image> badge = Find<Image>("RankPos");
    // Places 1 to 3 have a badge sprite. The badge is also switched on again here, in case the
    // cell last showed a lower place.
    badge->SetActive(place <= kBadgePlaces);
    if (place <= kBadgePlaces) badge->SetSprite(Sprite::Load("TexturesOnLoad/badge" + std::to_string(place)));
}

void UIActivityRankPanel::Awake() {
    listController = Find<ActivityRankListController>("panel/Scroll View");
    OnClick("panel/btn_Close", &UIActivityRankPanel::Close);
    OnClick("panel/btn_Explain", [] { Game().OpenActivityRankDesPanel(); });
    OnClick("panel/PlayerInfoRoot/btn_Reward", [] { Game().OpenActivityRankRewardDesPanel(); });
    Every(1s, &UIActivityRankPanel::UpdateTime);
}

void UIActivityRankPanel::OnShow() const {
    GameController::ActivityDesignData_Statistics("event_rankPanel_show");
    GameController::ActivityDesignData_Statistics("event_rankPanel_firstShow");
}

void UIActivityRankPanel::UpdateInfo() {
    UpdateTime();
    ActivityController& board = ActivityController::Instance();
    // Must come before RankDataList, because it puts the player's current score on the board and
    // renumbers the rows.
    UpdatePlayerInfo(board.UpdatePlayerRank());
    listController->UpdateCellData(board.RankDataList());
}

void UIActivityRankPanel::UpdateTime() {
    SetText("panel/RankInfo/txt_RemainTime", ActivityController::Instance().GetRamainTime());
}

void UIActivityRankPanel::UpdatePlayerInfo(const RankAIConfig& player) const {
    // Asks the controller instead of using player.RankPos, which lacks the places lost below the
    // list.
    SetText("panel/PlayerInfoRoot/txt_RankPos", std::to_string(ActivityController::Instance().PlayerRankPos()));
    SetText("panel/PlayerInfoRoot/txt_Name", player.Name);
    SetText("panel/PlayerInfoRoot/txt_Score", std::to_string(player.curScore));
}
