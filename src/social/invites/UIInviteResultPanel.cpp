/*
 * Opening the panel records the invite count as an analytics event and dispatches two events to
 * the interface. Either button then closes it, and the reward button also leads on to the friend
 * invite panel.
 */
#include "social/invites/UIInviteResultPanel.h"

#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIInviteResultPanel);

namespace {

/// A number of friends as the analytics know it.
std::string Bucket(int friends) {
    // Seven friends give friendshare_win_7, 15 give friendshare_win_m and 21 give
    // friendshare_win_n, so large counts add no further event names.
    if (friends <= 10) return std::to_string(friends);
    return friends <= 20 ? "m" : "n";
}

}  // namespace

void UIInviteResultPanel::OpenPanel() {
    GameController::GAEventNoKey("friendshare_win_" + Bucket(GameDataUtils.inviteCount));
    Events::DisPatchEvent("upScrollItemResult");
    Events::DisPatchEvent("ShowFriendInvitePanelRedDot");
}

void UIInviteResultPanel::Awake() {
    OnClick("panel/btn_GetReward", &UIInviteResultPanel::GetRewardBtnOnClick);
    OnClick("panel/btn_Close", &UIInviteResultPanel::ClosePanel);
}

void UIInviteResultPanel::GetRewardBtnOnClick() {
    ClosePanel();
    Game().OpenFriendInvitePanel();
    Events::DisPatchEvent("HideFriendInvitePanelRedDot");
}

// Both buttons end here, so the result list is emptied whichever one is tapped.
void UIInviteResultPanel::ClosePanel() {
    Close();
    GameDataUtils.inviteResultList.clear();
}
