/*
 * Binds the settings' controls once in Awake, while OpenUpdatePanelInfo brings what they show in
 * line with the game data and can run repeatedly. A change of language comes back as an event that
 * refreshes both this panel and the language list. The login button follows FBbtnStageIndex, which
 * decides its caption, whether a tap signs in or out, and whether a sign-in counts as the first.
 */
#include "mainscreen/settings/UISettingPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/settings/SettingItem.h"
#include "mainscreen/settings/UISetLanguagePanel.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UISettingPanel);

namespace {

constexpr int kSignInSucceeded = 1;

/// The login button's caption, with and without the reward beside it.
constexpr Vec2 freeAnPos{-10, 5};
constexpr Vec2 freeSize{250, 80};
constexpr Vec2 normalAnPos{35, 5};
constexpr Vec2 normalSize{346, 80};

constexpr int kFollowShare = 3;
constexpr int kEmailShare = 4;
constexpr int kFollowGift = 10;

/// 1 while the gift for following has not been taken.
int& FollowGiftFlag() { return GameDataUtils.isFirstReachDict.emplace("fbTipShow", 1).first->second; }

void Share(int type) { Sdk().ShareToFriend(type, "", "", "", "", "", {}); }

void ChooseNumberFormat(int isScientific) {
    GameDataUtils.m_IsScientificNotation = isScientific;
    // Sent after the flag is set, so that listeners rebuilding their number texts read the new
    // format.
    Events::DisPatchEvent("UpdateAllProductionBigIntStr");
    // The factory view may not exist while the settings are open.
    if (Game().UIMainFactory) Game().UIMainFactory->UpdateUnderGroupTipsText();
}

}  // namespace

void UISettingPanel::OpenUpdatePanelInfo() {
    for (const Ref<SettingItem>& item : m_Node->GetAllInChildren<SettingItem>(true)) item->UpdateItemInfo();
    SetText("BackGroup/LanguageButton/LanguageText", GameDataUtils.CurrentLanguage);
    Find<Image>("BackGroup/LanguageButton/LanguageBG/LanguageIcon")
        ->SetSprite(MapRoot::Instance()->CountryIconSp.at(GameController::getCurrentLanguageIndex()));
    // Asking for the flag creates it as 1 when it is absent, so the gift mark shows until the gift
    // is taken.
    Find("BackGroup/btn_Fb/FirstClick")->SetActive(FollowGiftFlag() != 0);
    SetText("BackGroup/Version", "version " + GameDataUtils.VersionStr);
    setFbBtnStage();
}

void UISettingPanel::Awake() {
    OnClick("BackGroup/Banner/CloseButton", &UISettingPanel::Close);
    OnClick("BackGroup/LanguageButton", &UISettingPanel::OpenLanguagePanel);
    OnClick("BackGroup/FaceBookBtn", &UISettingPanel::ClickFBBtn)->SetActive(Game().IsOpenFB());
    OnClick("BackGroup/btn_Fb", &UISettingPanel::Follow);
    OnClick("BackGroup/btn_Email", [] { Share(kEmailShare); });
    OnClick(
        "BackGroup/btn_deviceid", [] { SDKSupervisor::CopyToClipboard(Sdk().GetDeviceId()); }, "sfx_OkButton");
    SetText("BackGroup/btn_deviceid/txt_deviceid", Sdk().GetDeviceId());
    SetUpNumberFormat();
}

void UISettingPanel::SetUpNumberFormat() {
    for (const int format : {0, 1}) {
        const Ref<Toggle> toggle = Find<Toggle>("BackGroup/ToggleGroup/Toggle_" + std::to_string(format));
        // The stored value is 0 or 1 and matches the number in the toggle's name: with 1, Toggle_0
        // starts off and Toggle_1 on.
        toggle->SetOn(GameDataUtils.m_IsScientificNotation == format, false);
        const auto onChange = [format](bool on) {
            // A toggle that goes off is ignored; the one that goes on carries the choice, so a
            // switch between them applies once.
            if (on) ChooseNumberFormat(format);
        };
        // Attached after the starting state is set, so setting that state does not count as a
        // choice.
        toggle->OnValueChanged({this, onChange});
    }
}

void UISettingPanel::OpenLanguagePanel() {
    Events::AddKeyEventListener("UpdateChangeLangua", {this, &UISettingPanel::UpdateChangeLangua});
    m_LanguagePanel = Game().OpenSetLanguagePanel();
}

void UISettingPanel::UpdateChangeLangua() {
    // An event raised while the language panel is first opening arrives before m_LanguagePanel is
    // assigned.
    if (m_LanguagePanel) m_LanguagePanel->Init();
    OpenUpdatePanelInfo();
}

// Covers three stages. Never connected shows the connect caption, moved and narrowed to make room
// for the diamond tip; logged out shows the same caption at full width without the tip; connected
// shows the logout caption at full width.
void UISettingPanel::setFbBtnStage() const {
    const bool rewards = GameDataUtils.FBbtnStageIndex == kNeverConnected;
    Find("BackGroup/FaceBookBtn/FreeDiamondTip")->SetActive(rewards);
    const Ref<Text> caption = Find<Text>("BackGroup/FaceBookBtn/connectText");
    caption->SetKey(GameDataUtils.FBbtnStageIndex == kConnected ? "FBLogOut" : "FBConnect");
    caption->GetNode()->SetAnchoredPosition(rewards ? freeAnPos : normalAnPos);
    caption->GetNode()->SetSizeDelta(rewards ? freeSize : normalSize);
}

void UISettingPanel::ClickFBBtn() {
    // Signing out takes effect at once, whereas signing in is answered later through OnSignIn.
    // Until then the stage is unchanged, so another tap asks again.
    if (GameDataUtils.FBbtnStageIndex == kConnected) return LoginOut();
    GameController::GAEventNoKey("FB_loginIn_click");
    Sdk().FBSignIn({this, &UISettingPanel::OnSignIn});
}

void UISettingPanel::OnSignIn(int status, std::string nickname, std::string avatarUrl) {
    // Any other status leaves the stage, the stored account and the button as they were.
    if (status != kSignInSucceeded) return;
    // The stage is read now, and not at the tap: two quick taps bring two answers, and only one may pay.
    const CEventObj account{.iconUrl = std::move(avatarUrl), .userName = std::move(nickname)};
    GameDataUtils.FBbtnStageIndex == kNeverConnected ? Game().firstSucces(account) : Game().loginIn(account);
    // Runs after the login call, so the button shows whatever stage that call has left.
    setFbBtnStage();
}

void UISettingPanel::LoginOut() {
    GameController::GAEventNoKey("FB_loginOut_click");
    // Not kNeverConnected: the next sign-in then goes through loginIn instead of firstSucces, and
    // the diamond tip stays hidden.
    GameDataUtils.FBbtnStageIndex = kLoggedOut;
    GameDataUtils.FbHeadIconUrlStr.clear();
    GameDataUtils.FbUserNameStr.clear();
    GameController::GAEventNoKey("FB_loginOut_success");
    setFbBtnStage();
}

void UISettingPanel::Follow() {
    // The flag is cleared before the diamonds are given, so a second tap reads 0 and goes straight
    // to sharing.
    if (std::exchange(FollowGiftFlag(), 0) == 1) {
        Game().FlyInDiamonds(kFollowGift, 1, GameController::kBelowDialog);
        Find("BackGroup/btn_Fb/FirstClick")->SetActive(false);
    }
    Share(kFollowShare);
}
