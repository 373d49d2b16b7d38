/*
 * Shows what was earned while the player was away and offers to multiply it for diamonds or a
 * video. OnShowPanel fills the dialog and starts a poll that keeps the video and close buttons up
 * to date. Both offers end in openGetRewardNumTips, which passes the multiplied amount to a
 * further dialog and closes this one. ActOnce guards each of them, so that one showing cannot be
 * multiplied twice.
 */
#include "mainscreen/offline/UIOfflinePanel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/panels/WindowSwitch.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIOfflinePanel);

namespace {

constexpr char kClose[] = "BG_offline/Close";
constexpr char kCollect[] = "BG_offline/OnceNormal";
constexpr char kDiamonds[] = "BG_offline/OnceGem";
constexpr char kVideo[] = "BG_offline/DoubleAgain";
constexpr char kVideoPoll[] = "loopCheckDoubleBtn";
constexpr char kCloseTimer[] = "DelayShowOfflineCloseBtn";

constexpr int kDiamondFactor = 5;
constexpr int kVideoFactor = 7;
constexpr float kCloseButtonDelay = 2;
constexpr float kVideoPollSeconds = 0.25f;
constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

// The limits belong to the larger size: 299 seconds give 0, 300 give 1, and 3600 give 2.
int FlySizeFor(int64_t secondsAway) { return secondsAway < 5 * kMinute ? 0 : secondsAway < kHour ? 1 : 2; }

bool AreDiamondsUnlocked() {
    return GameDataUtils.m_NewPlayerGuideData.UnlockDiamond || GameDataUtils.m_ReSetCount > 0;
}

/// The event worlds report only what has a name of its own there.
void Report(const std::string& key, const std::string& inEventWorld = {}) {
    GameController::GAEvent_ByWorld(true, key, inEventWorld);
}

}  // namespace

void UIOfflinePanel::OnShowPanel(int64_t secondsAway, const BigInteger& offlineValue) {
    DelayCloseButton();
    Report("offline_win_appear");
    VideoOffer::CheckOnOpening();
    if (GameDataUtils.m_ReSetCount > 0 || GameDataUtils.m_NewPlayerGuideData.UnlockLine6)
        MapRoot::Instance()->UFOApper();

    // Has to precede the calls below: the picture depends on moneyFlySize and the diamond offer on
    // m_Amount, and both are set here.
    ShowAmount(offlineValue, FlySizeFor(secondsAway));
    ShowTimeAway(secondsAway);
    ShowDiamondOffer(kDiamondFactor);
    ShowMoney("BG_offline/DoubleAgain/MoneyText", offlineValue * kVideoFactor);
    CheckOnceNormal();
    // Lets the poll report a loaded video once for each showing.
    adsisLoaded = false;
    Scheduler().Loop({this, &UIOfflinePanel::loopCheckDoubleBtn}, kVideoPollSeconds, kVideoPoll);
}

// Hours are left out when there are none and are not turned into days: 59 gives "0 M 59 S", 3725
// gives "1 H 2 M 5 S", and 90000 gives "25 H 0 M 0 S".
std::string UIOfflinePanel::TimeAwayText(int64_t seconds) {
    const std::string hours = seconds >= kHour ? std::to_string(seconds / kHour) + " H " : "";
    return hours + std::to_string(seconds % kHour / kMinute) + " M " + std::to_string(seconds % kMinute) + " S";
}

void UIOfflinePanel::Awake() {
    // Both places are read before CheckOnceNormal first moves the video button; read later, they
    // could be places it was moved to. The second is the collect button's, which is free whenever
    // the video button shows.
    WatchAdsPosNormalPos = Find(kVideo)->AnchoredPosition();
    WatchAdsPosNotEnoughtDiamondPos = Find(kCollect)->AnchoredPosition();
    OnClick(kCollect, &UIOfflinePanel::CloseBtnEvent);
    OnClick(kDiamonds, &UIOfflinePanel::OnceGemBtnEvent);
    OnClick(kVideo, &UIOfflinePanel::DoubleAgainBtnEvent);
    OnClick(kClose, [this] {
        Report("offline_closeBtn_click", "offline_closeBtn_click");
        CloseBtnEvent();
    });
}

void UIOfflinePanel::OnExitMoveType() {
    OfflineDialog::OnExitMoveType();
    // Both timers act on this dialog's buttons, and the second also reports an appearance, so
    // neither may outlast the showing.
    Scheduler().UnSchedule(kVideoPoll);
    Scheduler().UnSchedule(kCloseTimer);
}

void UIOfflinePanel::DelayCloseButton() {
    Find(kClose)->SetActive(false);
    const auto show = [this] {
        Find(kClose)->SetActive(true);
        Report("offline_closeBtn_appear", "offline_closeBtn_appear");
    };
    Scheduler().Restart({this, show}, kCloseButtonDelay, kCloseTimer);
}

void UIOfflinePanel::ShowTimeAway(int64_t seconds) const {
    SetText("BG_offline/BoxCenter/OutOfTime",
            Strings::Format(GameDataUtils.GetUnitLanguageStr("OfflineContent"), TimeAwayText(seconds)));
    const Ref<Image> icon = Find<Image>("BG_offline/OfflineImage");
    // Sizes 1 and 2 share a picture, so only an absence under five minutes has its own. The native
    // size is taken after the sprite is set, since it follows from the sprite.
    icon->SetSprite(GameController::LoadAtlasSprite(TexturePackPath::SingleIcon,
                                                    moneyFlySize == 0 ? "Offline_Revenue0" : "Offline_Revenue1",
                                                    static_cast<int>(GameDataUtils.worldType)));
    icon->SetNativeSize();
}

// With diamonds unlocked and at least 10 in hand, both offers show. With fewer, the video stands
// alone in the collect button's place. With diamonds still locked, the video shows if there is
// one, and otherwise the plain collect button. Once diamonds are unlocked the video button shows
// even before a video is ready, and the poll decides whether it can be pressed.
void UIOfflinePanel::CheckOnceNormal() const {
    const bool BtnActive = AreDiamondsUnlocked();
    const bool offersDiamonds = BtnActive && GameController::EnoughDiamond(kDiamondCost);
    const bool offersVideo = BtnActive || Sdk().HasVideoADS();
    Find(kDiamonds)->SetActive(offersDiamonds);
    Find(kCollect)->SetActive(!offersVideo);
    Find(kVideo)->SetActive(offersVideo);
    Find(kVideo)->SetAnchoredPosition(offersDiamonds ? WatchAdsPosNormalPos : WatchAdsPosNotEnoughtDiamondPos);
}

void UIOfflinePanel::loopCheckDoubleBtn() {
    // A video that ends without paying calls nobody back, so this is also what gives the close button back.
    Find<Button>(kClose)->SetInteractable(!Sdk().ADSPlaying());

    const bool ready = VideoOffer::CheckAgain();
    GameController::CloseOpenButton(ready, Find<Button>(kVideo));
    SetText("BG_offline/DoubleAgain/BtnTopTips",
            ready ? Strings::Format(GameDataUtils.GetUnitLanguageStr("OfflineDoubleBtnTopTips"), kVideoFactor)
                  : GameController::GetAdsButtonText());
    // The exchange is reached only when a video is ready, so the flag stays down until the first
    // success.
    if (ready && !std::exchange(adsisLoaded, true)) GameController::GAEventNoKey("offline_AdsBtn_loadSuccess");
}

void UIOfflinePanel::OnceGemBtnEvent() {
    Report("offline_diamondBtn_click");
    if (!GameController::EnoughDiamond(kDiamondCost)) return Game().OpenNoEnoughtDiamondPanel();
    // Asking does not use up the showing's outcome. After a cancel, the video and the close button
    // still work.
    Game().OpenEnoughtDiamondPanel(
        "Offline", {this, &UIOfflinePanel::OnDiamondsConfirmed}, [] { Report("offline_diamondWin_cancel"); },
        GameDataUtils.GetTillholdMoneyMode(m_Amount * kDiamondFactor, false, true), std::to_string(kDiamondCost));
}

void UIOfflinePanel::OnDiamondsConfirmed() {
    // Comes before the diamonds are taken, so a second confirmation, or one after the video has
    // paid, costs nothing.
    if (!ActOnce()) return;
    Report("offline_diamondWin_sure");
    GameController::SubDiamond(kDiamondCost);
    openGetRewardNumTips(kDiamondFactor);
}

void UIOfflinePanel::DoubleAgainBtnEvent() {
    Report("offline_AdsBtn_click", "event_offline_AdsBtn_click");
    // Keeps the dialog from being closed under the video. The poll sets the button again every
    // quarter of a second, according to whether a video is playing.
    Find<Button>(kClose)->SetInteractable(false);
    const auto onReward = [this] {
        if (!ActOnce()) return;
        openGetRewardNumTips(kVideoFactor);
        Report("offline_Ads_show");
    };
    Sdk().ShowVideo("offline_double_again", 0, {this, onReward});
}

void UIOfflinePanel::openGetRewardNumTips(int mul) {
    // Looks at the balance after any payment. A player who had 15 diamonds and spent 10 has 5 left
    // and gets the reward dialog; one who had 20 can pay once more and gets OpenOfflinePanel2.
    if (AreDiamondsUnlocked() && GameController::EnoughDiamond(kDiamondCost)) {
        Game().OpenOfflinePanel2(m_Amount * mul, moneyFlySize, mul);
    } else {
        Game().OpenOfflineRewardPanel(m_Amount * mul, moneyFlySize, mul);
    }
    // An ordinary close would be ignored while the question about the diamonds plays its own closing clip.
    WindowSwitch::instance->CloseWindow(m_Node->Name(), true);
}
