/*
 * Opens the ranking, invite, reward and share panels. Except for the reward panel, which is used
 * through a local handle, each is kept in a GameController member. The cash and manager share
 * openers pass an id straight on to the panel. Opening the invite panel can also start the invite
 * guide.
 */
#include "game/controller/GameController.h"
#include "social/invites/UIFriendInvitePanel.h"
#include "social/invites/UIGetRewardPanel.h"
#include "social/invites/UIInviteResultPanel.h"
#include "social/ranking/UIRichRankPanel.h"
#include "social/sharing/UICashSharePanel1.h"
#include "social/sharing/UICashSharePanel2.h"
#include "social/sharing/UICashSharePanel3.h"
#include "social/sharing/UIManagerSharePanel.h"
#include "social/sharing/UIPlayerSharePanel.h"
#include "state/GameDataUtils.h"

void GameController::OpenRichRankPanel() {
    if (Open(RichRankPanel, WorldPanel("UI_RichRankPanel"), kQuiet)) RichRankPanel->OnShowPanel();
}

void GameController::OpenInviteResultPanel() {
    if (Open(InviteResultPanel, WorldPanel("UI_InviteResultPanel"), kCovers)) InviteResultPanel->OpenPanel();
}

void GameController::OpenFriendInvitePanel() {
    if (!Open(FriendInvitePanel, WorldPanel("UI_FriendInvitePanel"), kCovers)) return;
    FriendInvitePanel->OpenPanel();
    // Zero or less counts as a guide not yet begun; from step 1 on, opening the panel again starts
    // nothing. The guide comes after the panel because its overlay is opened as a panel too and
    // belongs on top.
    if (GameDataUtils.GuideProgress(GuideType::Invite).StepIndex <= 0) OpenPlayerGuideController(GuideType::Invite);
}

// Null until the invite panel has been opened, so callers must test the result.
Ref<Node> GameController::GetInviteRect() const {
    return FriendInvitePanel ? FriendInvitePanel->InviteGroupRect : nullptr;
}

void GameController::OpenGetRewardPanel(const Sprite& icon, const RewardItemInfo& reward, Callback<> onGranted) {
    const auto panel = Open<UIGetRewardPanel>(WorldPanel("UI_GetRewardPanel"), kQuiet);
    if (!panel) return;
    // OpenUpdatePanelInfo takes no data of its own, so the icon, reward and callback are handed
    // over before it.
    panel->InitShowInfo(icon, reward, std::move(onGranted));
    panel->OpenUpdatePanelInfo();
}

void GameController::OpenPlayerSharePanel() {
    if (Open(playerSharePanel, WorldPanel("UI_PlayerSharePanel"), kCovers)) playerSharePanel->OpenUpdatePanelInfo();
}

void GameController::OpenUICashSharePanel1_1(int id) {
    if (Open(CashSharePanel1_1, WorldPanel("UI_CashSharePanel1_1"), kCovers)) CashSharePanel1_1->OpenPanel(id);
}

void GameController::OpenUICashSharePanel1_2(int id) {
    if (Open(CashSharePanel1_2, WorldPanel("UI_CashSharePanel1_2"), kCovers)) CashSharePanel1_2->OpenPanel(id);
}

void GameController::OpenUICashSharePanel2(int id) {
    if (Open(CashSharePanel2, WorldPanel("UI_CashSharePanel2"), kCovers)) CashSharePanel2->OpenPanel(id);
}

void GameController::OpenUICashSharePanel3(int id) {
    if (Open(CashSharePanel3, WorldPanel("UI_CashSharePanel3"), kCovers)) CashSharePanel3->OpenPanel(id);
}

void GameController::OpenUIManagerSharePanel(int id, int vipTargetProductID) {
    if (Open(ManagerSharePanel, WorldPanel("UI_ManagerSharePanel"), kCovers)) {
        ManagerSharePanel->OpenPanel(id, vipTargetProductID);
    }
}
