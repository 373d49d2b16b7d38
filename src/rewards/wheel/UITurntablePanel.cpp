/*
 * Runs the prize wheel from the video to the reward. A watched video, or a record still marked as
 * first time, sets CanWhirl. RequestWhirl then goes through the network check to Whirl, which
 * counts the spin, draws the prize, grants it and starts the clip. The clip merely shows a result
 * that is already settled: its first event turns the wheel to the prize and its last leads to the
 * pop-up. While WhirlIng is set, the panel neither closes on its button nor starts another video.
 */
#include "rewards/wheel/UITurntablePanel.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Figure.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/videos/VideoOffer.h"
#include "rewards/wheel/TurntableRealItem.h"
#include "rewards/wheel/UITurnTableAniamtionCallBack.h"
#include "rewards/wheel/WheelPrizes.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UITurntablePanel);

namespace {

constexpr char kTurntable[] = "TurntableBackGroup/Turntable";
constexpr char kWheel[] = "TurntableBackGroup/Turntable/Panrt/TurntableReal";
constexpr char kSpinHighlight[] = "TurntableBackGroup/Turntable/glow1";
constexpr char kReadyGlow[] = "TurntableBackGroup/Turntable_glow";
constexpr char kStatusTimer[] = "LoopTurntableButtonStatus";

/// The Patron's animations.
namespace TurnableRoleAnimtionName {
constexpr std::string_view kInviting = "spinwheelide";
constexpr std::string_view kUrging = "spinwheelmore";
constexpr std::string_view kPulling = "spinwheelspin";
constexpr std::string_view kWatching = "spinwheelide2";
constexpr std::string_view kSleeping = "spinwheelend";
}  // namespace TurnableRoleAnimtionName
using namespace TurnableRoleAnimtionName;

constexpr int kSlotCount = 8;
constexpr int kAdPlace = 0;
constexpr float kSecondsBeforePopup = 0.5f;

/// The wheel's rotation that brings a slot under the pointer.
float AngleOf(int slot) { return (static_cast<float>(slot) + 0.5f) * 360 / kSlotCount; }

NetWorkCDData Cooldown() { return GameDataUtils.GetNetWorkCDData(CDType::Turntable); }

std::string VideoButtonText(bool hasVideo, int64_t secondsToWait) {
    // A missing video comes before the cooldown: with no video and 30 seconds to wait, the text is
    // about the video and not the time.
    if (!hasVideo) return GameController::GetAdsButtonText();
    if (secondsToWait > 0) return GameController::NumToHMS(static_cast<double>(secondsToWait));
    return GameDataUtils.GetUnitLanguageStr("WatchWhirl");
}

void CountSpin() {
    NetWorkCDData record = Cooldown();
    // Clears the first-time mark and tests its old value. A spin that had the mark stores the
    // cleared record without calling AddNetWorkCDCount, and later spins are counted there.
    if (!std::exchange(record.IsFirstTime, false)) return GameDataUtils.AddNetWorkCDCount(CDType::Turntable);
    GameDataUtils.SetNetWorkCDData(CDType::Turntable, record);
}

}  // namespace

void UITurntablePanel::Awake() {
    OnClick("CloseButton", &UITurntablePanel::CloseThisPanel);
    OnClick("WatchADSButton", &UITurntablePanel::WatchADS);
    OnClick("WhirlButton", &UITurntablePanel::RequestWhirl);
    OnClick("AllScreenButton", [this] {
        // Without a spin at hand a tap on the screen does nothing, and reports no click on the
        // spin button.
        if (CanWhirl) RequestWhirl();
    });
}

void UITurntablePanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    Scheduler().UnSchedule(kStatusTimer);
}

void UITurntablePanel::OpenUpdatePanelInfo() {
    GameController::GAEvent_ByWorld(true, "slot_win_appear", "event_slot_win_appear");
    VideoOffer::CheckOnOpening();
    ShowRandomList();
    UpdateButtonActive();
    Scheduler().Loop({this, &UITurntablePanel::UpdateButtonStatus}, 1, kStatusTimer, TimerPace::Seconds);
    UpdateSkeletonState();

    // The wheel rests on the middle of a random slot: slot 3 gives 3.5 * 45 = 157.5 degrees. The
    // glow gets the same angle, so the two stay lined up.
    const float rest = AngleOf(Random::Range(0, kSlotCount));
    Find(kWheel)->SetRotation(rest);
    Find(kReadyGlow)->SetRotation(rest);
    Find(kSpinHighlight)->SetActive(false);
}

void UITurntablePanel::ShowRandomList() {
    // Shuffles a copy and leaves the stored table in its order. The table needs at least eight
    // rows, since the slots are filled through at(). PlayTurnTable later finds the prize's slot by
    // its place in this list.
    randomList = GameDataUtils.m_TurntableData;
    Random::Shuffle(randomList);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Find(kWheel)->Find<TurntableRealItem>(fmt::format("Item ({})", slot))->UpdateItemInfo(randomList.at(slot));
    }
}

void UITurntablePanel::SetCanWhirl(bool can) {
    CanWhirl = can;
    UpdateButtonActive();
}

// Shows either the spin button or the video button, never both. SetCanWhirl calls it so that they
// follow the flag.
void UITurntablePanel::UpdateButtonActive() const {
    Find(kReadyGlow)->SetActive(CanWhirl);
    Find("WhirlButton")->SetActive(CanWhirl);
    Find("WatchADSButton")->SetActive(!CanWhirl);
}

void UITurntablePanel::UpdateButtonStatus() {
    const NetWorkCDData record = Cooldown();
    const bool hasVideo = VideoOffer::CheckAgain();
    const bool coolingDown = record.CurrentCD > 0;
    SetText("WatchADSButton/WatchADSText", VideoButtonText(hasVideo, record.CurrentCD));
    VideoOffer::OpenCloseADSButton(Find<Button>("WatchADSButton"), hasVideo && !coolingDown && !WhirlIng);
    // Gives the first spin without a video. It is repeated at each turn until CountSpin clears the
    // mark.
    if (record.IsFirstTime) SetCanWhirl(true);
    // Wakes the figure once the cooldown is over. The test for the sleeping animation keeps the
    // others from being started again every second.
    if (!coolingDown && Find<Figure>("SkeletonGraphic")->CurrentAnimation() == kSleeping) UpdateSkeletonState();
}

void UITurntablePanel::UpdateSkeletonState() {
    // A running cooldown outranks a spin at hand, so the figure sleeps even if CanWhirl is set.
    RolePlayAnimation(Cooldown().CurrentCD > 0 ? kSleeping : CanWhirl ? kUrging : kInviting);
}

void UITurntablePanel::RolePlayAnimation(std::string_view name, Callback<> onFirstEnd) {
    Find<Figure>("SkeletonGraphic")->Play(name, true, std::move(onFirstEnd));
    Find("SkeletonGraphic/Tip_Tr")->SetActive((name == kInviting || name == kSleeping) && !WhirlIng);
    Find<Text>("SkeletonGraphic/Tip_Tr/tip_Tex")->SetKey(name == kSleeping ? "TurnableTips2" : "TurnableTips1");
}

void UITurntablePanel::WatchADS() {
    GameController::GAEvent_ByWorld(false, "slot_adsBtn_click", "event_slot_adsBtn_click");
    // The button is refreshed about once a second and may lag behind, so the conditions are tested
    // again here.
    if (WhirlIng || Cooldown().CurrentCD > 0) return;
    GameController::GAEventNoKey("event_slot_ads_start");
    const auto grantSpin = [this] {
        GameController::GAEvent_ByWorld(false, "slot_ads_show", "event_slot_ads_show");
        SetCanWhirl(true);
        // Marks the spin as paid for by a video. Whirl reads and clears the mark to decide whether
        // to ask for a save, which a first free spin does not do.
        m_WatchedForTheSpin = true;
        RolePlayAnimation(kUrging);
    };
    Sdk().ShowVideo("event_slot", kAdPlace, {this, grantSpin});
}

void UITurntablePanel::RequestWhirl() {
    GameController::GAEvent_ByWorld(true, "slot_spinBtn_click");
    Game().OpenCheckNetWorkPanel(CDType::Turntable, {this, &UITurntablePanel::Whirl});
}

void UITurntablePanel::Whirl() {
    // The network check stands between the tap and this call. Should a second request arrive after
    // the first has spent the spin, it ends here.
    if (!CanWhirl) return;
    GameController::PlaySound("sfx_SpinwheelButton");
    CountSpin();
    // The prize is granted as the wheel starts, with the spin's count.
    if (std::exchange(m_WatchedForTheSpin, false)) Game().SaveSoonForAPurchase();
    // Must follow CountSpin: UpdateButtonStatus below would set the flag again if the record were
    // still marked as first time.
    SetCanWhirl(false);
    Find(kSpinHighlight)->SetActive(true);
    PlayTurnTable(WheelPrizes::LotteryData());
    // Called after PlayTurnTable has set WhirlIng, so the video button is greyed for the spin at
    // once.
    UpdateButtonStatus();
    RolePlayAnimation(kPulling, {this, [this] { RolePlayAnimation(kWatching); }});
}

void UITurntablePanel::PlayTurnTable(const TurntableData& prize) {
    WhirlIng = true;
    GameController::PlaySound("sfx_SpinwheelSpinning");
    WheelPrizes::GetReward(prize);

    // The place in the shuffled list is the slot number: a prize at 5 turns the wheel to 5.5 * 45
    // = 247.5 degrees. The prize has to equal one of the rows shown, and among equal rows the
    // first is taken.
    const auto rewardIndex = static_cast<int>(std::ranges::find(randomList, prize) - randomList.begin());
    const auto events = Find<UITurnTableAniamtionCallBack>(kTurntable);
    events->_startCallback = {this, [this, rewardIndex] { Find(kWheel)->SetRotation(AngleOf(rewardIndex)); }};
    events->_endCallback = {this, [this, prize] { OnWheelStopped(prize); }};
    // Played last, when both callbacks for its events are in place.
    Find<Animation>(kTurntable)->PlayForward();
}

void UITurntablePanel::OnWheelStopped(const TurntableData& prize) {
    // Cleared before showPrize runs, because RolePlayAnimation hides the figure's tip while it is
    // set.
    WhirlIng = false;
    Find<ParticleSystem>("TurntableBackGroup/Stars")->Play();
    // Holds its own copy of the prize, since it runs half a second after this method has returned.
    const auto showPrize = [this, prize] {
        Find(kSpinHighlight)->SetActive(false);
        Game().OpenTurntableRewardPanel(prize);
        GameController::PlaySound("sfx_SpinwheelReward");
        UpdateSkeletonState();
    };
    Scheduler().Schedule({this, showPrize}, kSecondsBeforePopup);
}

void UITurntablePanel::CloseThisPanel() {
    GameController::GAEvent_ByWorld(true, "slot_closeBtn_click");
    // During a spin the click is reported but the panel stays, so the clip can reach its end event
    // and show the prize.
    if (!WhirlIng) Close();
}
