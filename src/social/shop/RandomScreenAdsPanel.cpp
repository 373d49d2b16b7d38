/*
 * Runs a two-tap exchange in which a character offers an advertisement and then pays diamonds for
 * it. InitInfo brings the character in, and the first tap sends it away and shows the
 * interstitial. A timer then calls Thank, which counts the advertisement, records the debt and
 * brings the character back. The second tap claims the debt and closes the panel. One button
 * serves both taps, and isTakeReward tells them apart.
 */
#include "social/shop/RandomScreenAdsPanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/scene/Properties.h"
#include "engine/ui/Button.h"
#include "framework/animation/AnimtionEvent.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "social/shop/ShopArt.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(RandomScreenAdsPanel);

namespace {

constexpr int kCharacterCount = 5;
// Thank records this amount as owed and GetReward flies it in, so both must go on using the one
// constant.
constexpr int kRewardDiamonds = 2;

void Report(std::string_view name) { SDKSupervisor::GADesignEvent_NoKey(name); }

/// Says which offer of the day and of this run has reached a step, for the player's kind of watcher.
void ReportCounts(std::string_view step, int ahead) {
    const GameState& state = GameDataUtils;
    const char* watcher = state.TotalAdsCount < state.ScreenAdsArgument.AdsTypeNum ? "badUser" : "goodUser";
    // `ahead` makes both steps of one offer carry the same number. With a count of 3, "appear"
    // reports 3 + 1 = 4. Thank then raises the count to 4, and "reward" reports 4 + 0 = 4.
    Report(fmt::format("Interstitial_{}_daily_{}_{}", watcher, step, state.CurrentShowAdsCount + ahead));
    Report(fmt::format("Interstitial_{}_{}_{}", watcher, step, state.ShowAdsCountTemp + ahead));
}

void ShowInterstitial() {
    SDKSupervisor::ADSPlacement("Interstitial_entrance");
    Sdk().ShowADS(kInterstitialAd, 0, [] { Report("Interstitial_ads_show"); });
}

// A free function, so it needs nothing from the panel, which may be closed before the diamonds
// land.
void ReportReward() {
    Report("Interstitial_distribution_success");
    ReportCounts("reward", 0);
}

}  // namespace

void RandomScreenAdsPanel::Load(Properties& properties) {
    AnimatedView::Load(properties);
    properties.Read("DelayClickTimePlayAds", DelayClickTimePlayAds);
    properties.Read("DelayClickTimeGetReward", DelayClickTimeGetReward);
}

void RandomScreenAdsPanel::Awake() {
    m_Button = OnClick("ClickShowAds", &RandomScreenAdsPanel::ClickAdsBtn);
    m_Stage = Find<Animation>("UIRoot");
    m_StageEvents = Find<AnimtionEvent>("UIRoot");
}

void RandomScreenAdsPanel::InitInfo(int showIndex) {
    CurrentInfo = GameDataUtils.ScreenAdsAnimInfoList.at(showIndex);
    isTakeReward = false;
    AcceptTap(false);
    // The first five children of the stage must be the characters. The one whose node name equals
    // the row's ID stays active, and the others are hidden.
    for (int i = 0; i < kCharacterCount; ++i) {
        const Ref<Node> character = m_Stage->GetNode()->Child(i);
        character->SetActive(character->Name() == CurrentInfo.ID);
        if (character->IsActiveSelf()) character->Get<Figure>()->Play(CurrentInfo.HumanAnim, true);
    }
    Report("Interstitial_entrance_appear");
    ReportCounts("appear", 1);
    Enter(CurrentInfo.Interstitial, {});
    Scheduler().Schedule({this, [this] { AcceptTap(true); }}, DelayClickTimePlayAds);
}

void RandomScreenAdsPanel::ClickAdsBtn() {
    AcceptTap(false);
    isTakeReward ? GetReward() : ShowScreenAds();
}

void RandomScreenAdsPanel::ShowScreenAds() {
    Report("Interstitial_entrance_click");
    Leave(&ShowInterstitial);
    // The wait is counted from the tap, not from the end of the advertisement, so the thanks come
    // even if none was shown.
    Scheduler().Schedule({this, &RandomScreenAdsPanel::Thank}, DelayClickTimeGetReward);
}

void RandomScreenAdsPanel::Thank() {
    // Set before the character returns, so that the next accepted tap goes to GetReward.
    isTakeReward = true;
    ++GameDataUtils.CurrentShowAdsCount;
    ++GameDataUtils.ShowAdsCountTemp;
    // The advertisement is counted as seen, so its thanks are as good as paid, unless the panel was closed meanwhile
    // and so has no tap left to pay them.
    if (IsShown()) Game().OweUntilClaimed(this, {.diamonds = kRewardDiamonds});
    Game().SaveSoonForAPurchase();  // with the count, as every advertisement's reward is kept
    Report("Interstitial_distribution_appear");
    Enter(CurrentInfo.Interstitial_thx, {this, [this] { AcceptTap(true); }});
}

void RandomScreenAdsPanel::GetReward() {
    Report("Interstitial_distribution_click");
    const auto end = [this] {
        MapRoot::Instance()->SetScreenAdsInfo();
        Close();
    };
    Leave({this, end});
    // Settles the debt that Thank recorded under this panel, just before the flight that pays the
    // same amount.
    Game().Claimed(this);
    Game().FlyInDiamonds(kRewardDiamonds, 0, GameController::kBelowDialog, &ReportReward);
}

void RandomScreenAdsPanel::Enter(const std::string& speechKey, Callback<> then) {
    SetText("UIRoot/tipsBox_Tr/txtGuideTips_Txt", GameDataUtils.GetUnitLanguageStr(speechKey, LanugageChunk::Guide));
    // A forward play ends at the clip's finish event. The begin callback is cleared first, or one
    // left by Leave could run as the clip starts.
    m_StageEvents->BeginFunCB = {};
    m_StageEvents->FinishFunCB = std::move(then);
    m_Stage->PlayForward(CurrentInfo.Animation);
}

void RandomScreenAdsPanel::Leave(Callback<> then) {
    m_StageEvents->FinishFunCB = {};
    // Played backward, the clip ends at its begin event, so `then` waits there.
    m_StageEvents->BeginFunCB = std::move(then);
    m_Stage->PlayBackward(CurrentInfo.Animation);
}

void RandomScreenAdsPanel::AcceptTap(bool accept) const {
    m_Button->SetInteractable(accept);
    Find("TapHint")->SetActive(accept);
}
