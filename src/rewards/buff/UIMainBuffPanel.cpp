/*
 * Extends the profit buff by a video and shows its remaining time and the day's progress towards
 * the gifts. While the panel is open, a timer redraws the texts, the button, the slider and the
 * track every second. A click leads to the video, and OnVideoWatched then extends the buff, counts
 * the video and redraws at once. The remaining time is read from MapRoot each time; the number of
 * videos and the taken gifts live in GameDataUtils, so the panel itself holds no state.
 */
#include "rewards/buff/UIMainBuffPanel.h"

#include "engine/animation/Figure.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Seconds.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIMainBuffPanel);

namespace {

constexpr char kBuffId[] = "ADSBuffProfit";
constexpr char kDisplayTimer[] = "LoopUpdateBuffTimeAndADSStatText";
constexpr float kSecondsPerVideo = 2 * kSecondsPerHour;
constexpr int kAllLines = -1;
constexpr int kPromotedFactor = 4;
constexpr int kAdPlace = 1;
constexpr int kTrackLength = 6;

/// The Patron's animations.
namespace X3HumanAnimName {
constexpr char kWaiting[] = "multiplier_2";
constexpr char kCelebrating[] = "Scattersmoney1";
}  // namespace X3HumanAnimName

// One gift of the track: its node, the number of videos that unlock it and what it pays. The
// pointer to member lets one loop read the three separately named counters.
struct Gift {
    const char* path;
    int videos;
    int diamonds;
    /// The diamond pop-up counts it.
    int GameState::*timesTaken;
};
/// Their ids count from 1.
constexpr std::array kGifts{Gift{"BackGroup/Reward", 2, 5, &GameState::x3bufFreceiveNum1},
                            Gift{"BackGroup/Reward2", 4, 5, &GameState::x3bufFreceiveNum2},
                            Gift{"BackGroup/Reward3", kTrackLength, 10, &GameState::x3bufFreceiveNum3}};

std::string EventName(std::string_view step) { return fmt::format("profit{}x_{}", Game().MainBuffMul, step); }

/// The first event world reports `inEventWorld`, if there is one.
void Report(std::string_view step, const std::string& inEventWorld = {}) {
    GameController::GAEvent_ByWorld(false, EventName(step), inEventWorld);
}

void ReportDuration(float seconds) {
    constexpr int kLastBucket = 6;
    // Rounded up to whole hours: 9000 seconds are 2.5 hours, which become 3 and are reported as
    // "time_2h_3h". One hour or less is "time_1h", and more than six hours is "time_6h".
    const int hours = Truncate(std::ceil(seconds / kSecondsPerHour));
    if (hours > 1 && hours <= kLastBucket) return Report(fmt::format("time_{}h_{}h", hours - 1, hours));
    Report(hours <= 1 ? "time_1h" : "time_6h");
}

void ADDBuff() {
    GameController::PlaySound("sfx_VideoMultiplierActive");
    MapRoot::Instance()->AddDefineBuff(kBuffId, Game().MainBuffMul, kAllLines, kSecondsPerVideo, true, true);
    // Read after the buff was added, so it holds the new full length that the slider is measured
    // against: a video watched with one hour left makes it three hours.
    GameDataUtils.m_MainBuffMaxTime = MapRoot::AdsBuffSeconds();
    ReportDuration(MapRoot::AdsBuffSeconds());
}

/// Reports the day's videos before this one.
void buffGaEventNoKey() {
    const int watched = GameDataUtils.x3buffWatchAdsNum;
    if (watched < 1) return;
    // The sixth video still has its own name, "count_6"; from the seventh on they share
    // "count_6+".
    GameController::GAEventNoKey(EventName(watched > kTrackLength ? "count_6+" : "count_" + std::to_string(watched)));
}

}  // namespace

void UIMainBuffPanel::Awake() {
    OnClick("BackGroup/CloseButton", &UIMainBuffPanel::CloseThisPanel);
    OnClick("BackGroup/WatchADSButton", &UIMainBuffPanel::WatchADSOnClick);
    for (int id = 1; const Gift& gift : kGifts) {
        // The id is captured by value, since it goes on counting: the three handlers keep 1, 2 and
        // 3.
        OnClick(std::string(gift.path) + "/btn_Reward", [this, id] { TakeGift(id); });
        SetText(std::string(gift.path) + "/Amount/Text", std::to_string(gift.diamonds));
        ++id;
    }
}

// A gift's pop-up has counted it as taken by the time it uncovers this panel.
void UIMainBuffPanel::OnReInit() { UpdateView(); }

void UIMainBuffPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // The timer is needed only while the panel shows; OpenUpdatePanelInfo starts it again.
    Scheduler().UnSchedule(kDisplayTimer);
}

void UIMainBuffPanel::OpenUpdatePanelInfo() {
    Report("win_appear", "event_profit3x_win_appear");
    Scheduler().Loop({this, &UIMainBuffPanel::LoopUpdateBuffTimeAndADSStatText}, 1, kDisplayTimer, TimerPace::Seconds);
    ShowPatron(MapRoot::AdsBuffSeconds() > 0);
    // In an event world the icon is reported only when the factor is 4; elsewhere it is reported
    // with any factor.
    const bool isReported = Game().MainBuffMul == kPromotedFactor || !GameDataUtils.IsEventWorld();
    // CheckOnOpening stands first so that it runs at each opening, even where nothing is reported.
    if (VideoOffer::CheckOnOpening() && isReported) GameController::GAEventNoKey(EventName("icon_show"));
}

void UIMainBuffPanel::LoopUpdateBuffTimeAndADSStatText() {
    const double CurrentBuffTime = MapRoot::AdsBuffSeconds();
    // Less than one second counts as finished, which also keeps the divisor of the slider's value
    // above zero.
    const bool running = CurrentBuffTime >= 1;
    const std::string banner = GameDataUtils.GetUnitLanguageStr(running ? "3XBuffOnEnable" : "Get3XBuff");
    SetText("BackGroup/BannerText", Strings::Format(banner, Game().MainBuffMul));
    SetText("BackGroup/EcologyBackGroup/Factor/Text", fmt::format("x{}", Game().MainBuffMul));

    // The button's text depends on both states: with a video it offers to start or to extend the
    // buff, without one it shows the text from GetAdsButtonText.
    const bool hasVideo = VideoOffer::CheckAgain();
    SetText("BackGroup/WatchADSButton/WatchADSText",
            hasVideo ? GameDataUtils.GetUnitLanguageStr(running ? "AddDuration" : "IWant")
                     : GameController::GetAdsButtonText());
    VideoOffer::OpenCloseADSButton(Find<Button>("BackGroup/WatchADSButton"), hasVideo);

    // The full length is this world's, and so 0 until its first video, while the buff runs in all worlds.
    const double fullLength = std::max(GameDataUtils.m_MainBuffMaxTime, CurrentBuffTime);
    const Ref<Slider> slider = Find<Slider>("BackGroup/BuffInfo/BuffSlider");
    slider->SetActive(running);
    // With 10800 seconds as the full length and 2700 left the slider stands at 0.25. Where the
    // stored length is 0, the time left is its own maximum and the slider is full.
    slider->SetValue(running ? static_cast<float>(CurrentBuffTime / fullLength) : 0);
    SetText("BackGroup/BuffInfo/BuffTimeText", running ? GameController::NumToHMS(CurrentBuffTime) : "");
    UpdateView();  // a new day empties the track
}

// Sets the figure and the coins together, so that they agree. Called on opening and after a video,
// not by the timer.
void UIMainBuffPanel::ShowPatron(bool celebrating) const {
    Find<Figure>("BackGroup/EcologyBackGroup/ImageHumen")
        ->Play(celebrating ? X3HumanAnimName::kCelebrating : X3HumanAnimName::kWaiting, true);
    const Ref<ParticleSystem> coins = Find<ParticleSystem>("BackGroup/EcologyBackGroup/qian_R");
    celebrating ? coins->Play() : coins->Stop();
}

float UIMainBuffPanel::ProgressValue() {
    // The cast avoids an integer division: 3 videos give 0.5. Videos beyond the sixth keep the
    // track full.
    return Clamp01(static_cast<float>(GameDataUtils.x3buffWatchAdsNum) / kTrackLength);
}

// Each gift is out of reach, ready or taken. After 4 videos the first two are reached, and can be
// pressed unless already taken, while the third stays grey until the sixth.
void UIMainBuffPanel::UpdateView() const {
    const int watched = GameDataUtils.x3buffWatchAdsNum;
    Find<Slider>("BackGroup/WatchADSSlider")->SetValue(ProgressValue());
    for (const Gift& gift : kGifts) {
        const Ref<Node> node = Find(gift.path);
        const bool reached = watched >= gift.videos;
        const bool taken = GameDataUtils.*gift.timesTaken != 0;
        ImageGrey::SetGrey(node->Find<Image>("btn_Reward"), !reached);
        node->Find("img_Taken")->SetActive(taken);
        node->Find("img_CanGet")->SetActive(reached && !taken);
        node->Find<Button>("btn_Reward")->SetInteractable(reached && !taken);
    }
}

void UIMainBuffPanel::WatchADSOnClick() {
    Report("adsBtn_click", "event_" + EventName("adsBtn_click"));
    GameController::GAEventNoKey("event_profit3x_ads_start");
    Sdk().ShowVideo("event_profit3x", kAdPlace, {this, &UIMainBuffPanel::OnVideoWatched});
}

void UIMainBuffPanel::OnVideoWatched() {
    GameController::GAEventNoKey("event_profit3x_ads_show");
    Report("adsBtn_show");
    ShowPatron(true);
    ADDBuff();
    // Comes before the increment, so the first video of the day reports nothing and the second
    // reports "count_1".
    buffGaEventNoKey();
    ++GameDataUtils.x3buffWatchAdsNum;
    // Redraws at once, so that the longer time and the new count do not wait for the timer's next
    // round.
    LoopUpdateBuffTimeAndADSStatText();
}

void UIMainBuffPanel::TakeGift(int id) const {
    // Ids start at 1 and the array at 0: id 3 reads entry 2 and offers 10 diamonds. The id also
    // goes to the pop-up.
    Game().OpenUIGetLittleDiamondPanel(id, kGifts.at(id - 1).diamonds);
    GameController::GAEventNoKey(fmt::format("profit3x_gift{}_get", id));
}

void UIMainBuffPanel::CloseThisPanel() {
    Report("closeBtn_click");
    Close();
}
