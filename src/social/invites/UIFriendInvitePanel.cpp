/*
 * Fills the invite panel on opening: first the rungs from the reward table, then the player's own
 * portrait and name, then the progress bar. The rungs are the RewardItem children, matched by
 * position to rows whose ids start at 1. The invite button only reports the click and sends a
 * share request; the friend count is read here and not changed.
 */
#include "social/invites/UIFriendInvitePanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/controller/GameController.h"
#include "social/PlayerPortrait.h"
#include "social/invites/RewardItem.h"
#include "social/ranking/UIRichRankPanel.h"
#include "social/sharing/ShareRequest.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIFriendInvitePanel);

namespace {

constexpr Vec2 kPortraitSize{180, 180};
constexpr int kRankEntrance = 2;

}  // namespace

void UIFriendInvitePanel::OpenPanel() {
    InitReward();
    GameController::GAEventNoKey("friend_win_appear");
    InitMyInfo();

    const auto& ladder = GameDataUtils.rewardItemInfoDict;
    // As the ids run from 1 without gaps, the size of the table is also the id of its last row,
    // whose friend count is the full bar.
    const int goal = ladder.at(static_cast<int>(ladder.size())).Success_Number;
    // Both sides are cast to keep the fraction: 3 friends towards a goal of 12 fill 0.25 of the
    // bar, where whole numbers would give 0.
    InviteGroupRect->Find<Slider>("Slider")->SetValue(static_cast<float>(GameDataUtils.inviteCount) /
                                                      static_cast<float>(goal));
}

void UIFriendInvitePanel::Awake() {
    InviteGroupRect = Find("panel/InviteGroup");
    OnClick("panel/btn_Invite", &UIFriendInvitePanel::InviteFriend);
    OnClick("panel/btn_Close", &UIFriendInvitePanel::Close);
    OnClick("panel/btn_RichRank", [] { UIRichRankPanel::OpenFrom(kRankEntrance); });
}

void UIFriendInvitePanel::InitReward() {
    rewardItems = m_Node->GetAllInChildren<RewardItem>();
    int id = 0;
    for (const Ref<RewardItem>& rung : rewardItems) {
        // The id is raised before the lookup, so the first child gets row 1. Each child needs a
        // row of its own.
        rung->InitInfo(GameDataUtils.rewardItemInfoDict.at(++id));
        rung->InitStatus();
    }
    // The pictures exist only after InitInfo, so this follows the loop. With 6 rungs the index is
    // 6 / 2 - 1 = 2, the third rung. At least two rungs are needed, as the subtraction is
    // unsigned.
    InviteGroupRect->Find<Image>("Slider/img_Half/Image")->SetSprite(rewardItems.at(rewardItems.size() / 2 - 1)->sp);
    InviteGroupRect->Find<Image>("Slider/img_Finish/Image")->SetSprite(rewardItems.back()->sp);
}

void UIFriendInvitePanel::InitMyInfo() const {
    Find<PlayerPortrait>("panel/img_HeadIcon")->Show(kPortraitSize);
    SetText("panel/txt_Name", PlayerPortrait::Name());
}

void UIFriendInvitePanel::InviteFriend() {
    GameController::GAEventNoKey("friendshare_shareBtn_click");
    const ShareRequest invitation{.type = ShareRequest::kInvitation,
                                  .text = GameDataUtils.GetUnitLanguageStr("Invitation_copy"),
                                  .picture = std::string(2, '\0'),
                                  .link = 1};
    invitation.Send(Find("Loading"), {});
}
