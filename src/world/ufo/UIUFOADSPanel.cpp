/*
 * Offers a reward twice over: multiplied for watching a video, or plain for closing. Init stores
 * both amounts, lays the window out and starts a check that runs every 0.1 seconds until a video
 * is ready. Both buttons go through Choose, which lets one choice through, and then through
 * ClosePanel, which stops the check and calls InitUfoTime on the map. Pay does the crediting for
 * both, at once on closing but from the video's callback otherwise.
 */
#include "world/ufo/UIUFOADSPanel.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "social/shop/BannerContoller.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIUFOADSPanel);

namespace {

constexpr char kVideoCheckKey[] = "loopCheckOUIUFOADSPanelAdsBtn";

// What changes with the banner carousel: the window is taller with it, and the tips and the button
// move to suit.
struct Layout {
    float windowY;
    Vec2 windowSize;
    float tipsY;
    float buttonY;
};
constexpr Layout kWithBanners{0, {996.1f, 1087}, 233.2f, 95};
constexpr Layout kWithoutBanners{121.9f, {996.1f, 843.1f}, 165, 26.8f};
constexpr char kCarousel[] = "bg/HorizontalScroll_Infinity";

void Pay(const BigInteger& reward, Vec2 labelPosition) {
    GameController::PlaySound("sfx_UFOWin");
    GameController::ADDMoney(reward);
    Game().PlayUFOMoneyFlyEffect(GameController::kBelowDialog, 0);
    Game().OpenUfoMoneyTextItem(reward, labelPosition);
}

}  // namespace

void UIUFOADSPanel::Awake() {
    watchAdsBtn = OnClick("bg/watchAdsBtn", &UIUFOADSPanel::watchAdsGetReward);
    closePanelBtn = OnClick("bg/closePanelBtn", &UIUFOADSPanel::ClickCloseBtn);
    txtGetRewardNum = watchAdsBtn->Find<SplitBigIntegerText>("Text");
}

void UIUFOADSPanel::Init(const BigInteger& reward, Vec2 ufoPos) {
    GameController::GAEvent("UFO_5x_win_appear");
    simpleReward = reward;
    // Closing pays it, so a save while the pop-up is up writes it as paid.
    Game().OweUntilClaimed(this, {.money = reward});
    // With a reward of 200 and a multiple of 5, the button shows 1000, the badge "x5" and the
    // plain text 200.
    ADSReward = reward * MapRoot::UfoConfig().ufoVideoBouns;
    _ufoItemPos = ufoPos;
    closePanelBtn->SetInteractable(true);
    SetText("bg/Multiple/Text", Strings::Format("x{0}", MapRoot::UfoConfig().ufoVideoBouns));
    SetText("bg/txtPlain", Strings::Format(GameDataUtils.GetUnitLanguageStr("UFO_plainReward"),
                                           GameController::ShowBigInteger(reward, true)));
    InitContentData();
    Scheduler().Loop({this, &UIUFOADSPanel::loopCheckOUIUFOADSPanelAdsBtn}, 0.1f, kVideoCheckKey);
}

// Runs again while the panel is open, after a purchase, so it sets both states of everything it
// touches instead of relying on what the prefab starts with.
void UIUFOADSPanel::InitContentData() {
    const std::array<bool, 3> banners = Game().SetBannerBoolArray();
    const bool hasBanner = std::find(banners.begin(), banners.end(), true) != banners.end();
    const Layout& layout = hasBanner ? kWithBanners : kWithoutBanners;
    Find("bg/bgImg")->SetAnchoredPosition({0, layout.windowY});
    Find("bg/bgImg")->SetSizeDelta(layout.windowSize);
    Find("bg/txtTips")->SetAnchoredPosition({0, layout.tipsY});
    watchAdsBtn->GetNode()->SetAnchoredPosition({0, layout.buttonY});
    Find("bg/txtPlain")->SetActive(!hasBanner);
    Find("bg/AdsRoot")->SetActive(hasBanner);
    Find<BannerContoller>(kCarousel)->Init(banners);
}

void UIUFOADSPanel::loopCheckOUIUFOADSPanelAdsBtn() {
    const bool isReady = Sdk().HasVideoADS();
    GameController::CloseOpenButton(isReady, watchAdsBtn);
    if (isReady) {
        txtGetRewardNum->SetText(ADSReward, true);
        watchAdsBtn->Get<Animation>()->Play();
        // The first check that finds a video ends the loop, so the amount is set and the animation
        // started once.
        Scheduler().UnScheduleAll(kVideoCheckKey);
    } else {
        txtGetRewardNum->SetText(GameDataUtils.GetUnitLanguageStr("loading"));
        watchAdsBtn->Get<Animation>()->Pose({}, 0);
    }
}

// Gate for both buttons. Disabling them stops further taps, and ActOnce turns away a second choice
// that still gets here. Claimed then ends the debt that Init recorded, before the plain reward is
// paid, so that it does not count both as owed and as paid.
bool UIUFOADSPanel::Choose() {
    watchAdsBtn->SetInteractable(false);
    closePanelBtn->SetInteractable(false);
    if (!ActOnce()) return false;
    Game().Claimed(this);
    return true;
}

void UIUFOADSPanel::watchAdsGetReward() {
    if (!Choose()) return;
    GameController::GAEvent("UFO_5x_Ads_click");
    // The amount is copied into the callback, because reading the member later would reach into a
    // panel that has closed.
    const auto watched = [reward = ADSReward] {
        GameController::GAEvent("UFO_5x_Ads_show");
        if (reward.IsZero()) Log::Error(" ADSReward ==0");
        Pay(reward, {});
    };
    // The controller owns the callback, because this panel is closed by the time that it runs.
    Sdk().ShowVideo("UFO_5x", 0, {&Game(), watched});
    ClosePanel();
}

void UIUFOADSPanel::ClickCloseBtn() {
    if (!Choose()) return;
    GameController::GAEvent("UFO_5x_close_click");
    ClosePanel();
    if (simpleReward.IsZero()) Log::Error("moneyRewardNum==0");
    Pay(simpleReward, _ufoItemPos);
}

void UIUFOADSPanel::ClosePanel() {
    Scheduler().UnScheduleAll(kVideoCheckKey);
    Close();
    MapRoot::Instance()->InitUfoTime();
}

// Stops the check here too, for an exit that does not come through ClosePanel. Stopping it twice
// is expected, as the loop may also have ended itself.
void UIUFOADSPanel::OnExitMoveType() {
    Scheduler().UnScheduleAll(kVideoCheckKey);
    Find<BannerContoller>(kCarousel)->StopAutoMove();
    AnimatedView::OnExitMoveType();
}
