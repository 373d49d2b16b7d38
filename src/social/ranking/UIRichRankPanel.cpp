/*
 * Shows the rows held in GameDataUtils together with the hint that fits the connection stage, and
 * runs the sign-in. Drawing and fetching are separate: GetRankData is only asked for rows, and the
 * panel redraws when the "RefreshRank" event comes. After a sign-in a mask covers the wait, until
 * "HideConnectMask" or the next opening lowers it.
 */
#include "social/ranking/UIRichRankPanel.h"

#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "social/PlayerPortrait.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIRichRankPanel);

namespace {

constexpr int kSignInSucceeded = 1;
/// Up to this many rows leave room for the picture under them.
constexpr size_t kShortBoard = 3;

// The rows, friends and portraits are shared state, so they are emptied together and no portrait
// entry outlives the row that it belonged to.
void ForgetRanking() {
    GameDataUtils.rankInfoList.clear();
    GameDataUtils.friendInfoDict.clear();
    GameDataUtils.headImgDict.clear();
    GameDataUtils.headImgPathDict.clear();
    GameDataUtils.headImgUrlDict.clear();
}

}  // namespace

void UIRichRankPanel::OpenFrom(int entrance) {
    if (PlayerPortrait::IsConnected()) SDKSupervisor::GetRankData();
    GameController::GAEventNoKey("friendrank_click_" + std::to_string(entrance));
    Game().OpenRichRankPanel();
}

void UIRichRankPanel::OnShowPanel() {
    // The status goes first, because in the logged-out stage it empties the ranking, and the rows
    // drawn next must already reflect that.
    CheckFaceBookStatus();
    ShowRows();
    HideConnectMask();
}

void UIRichRankPanel::Awake() {
    OnClick("panel/btn_Close", &UIRichRankPanel::Close);
    OnClick("panel/btn_GlobalScoreRank", &GlobalScoreRankBtnClick);
    OnClick("panel/FirstConnectHint/btn_FirstConnect", &UIRichRankPanel::SignIn);
    OnClick("panel/ReConnectHint/btn_ReConnect", &UIRichRankPanel::SignIn);
    Events::AddKeyEventListener("RefreshRank", {this, &UIRichRankPanel::RefreshRank});
    Events::AddKeyEventListener("HideConnectMask", {this, &UIRichRankPanel::HideConnectMask});
}

void UIRichRankPanel::CheckFaceBookStatus() {
    const int stage = GameDataUtils.FBbtnStageIndex;
    // A stage outside this range leaves both hints as they were. Inside it at most one shows, and
    // a stage between the two ends hides both.
    if (stage < kNeverConnected || stage > kLoggedOut) return;
    Find("panel/FirstConnectHint")->SetActive(stage == kNeverConnected);
    Find("panel/ReConnectHint")->SetActive(stage == kLoggedOut);
    if (stage == kLoggedOut) ForgetRanking();
}

void UIRichRankPanel::ShowRows() {
    // The list is filled before it is scrolled, since the scroll offset is worked out from the row
    // count and the content's size.
    Events::DisPatchEvent("upScrollItemRank");
    Events::DisPatchEvent("setMyInfoPos");
    Find("panel/ShortBoard")->SetActive(GameDataUtils.rankInfoList.size() <= kShortBoard);
}

void UIRichRankPanel::SignIn() { Sdk().FBSignIn({this, &UIRichRankPanel::OnSignIn}); }

void UIRichRankPanel::OnSignIn(int status, std::string userName, std::string iconUrl) {
    if (status != kSignInSucceeded) return;
    // The stage decides, and not the button: that stays until the rows come, and only one login may pay.
    const CEventObj account{.iconUrl = std::move(iconUrl), .userName = std::move(userName)};
    if (GameDataUtils.FBbtnStageIndex == kNeverConnected) {
        Game().firstSucces(account);
    } else {
        Game().loginIn(account);
    }
    // The mask goes up before the request, so that an answer which comes at once can still lower
    // it.
    ShowConnectMask();
    SDKSupervisor::GetRankData();
}

void UIRichRankPanel::RefreshRank() {
    ShowRows();
    CheckFaceBookStatus();
}

void UIRichRankPanel::GlobalScoreRankBtnClick() {
    GameController::GAEventNoKey("rank_click");
    Sdk().SignInGooglePlay();
    Sdk().ShowRankingList();
}
