/*
 * Runs the main screen's feature buttons: treasure hunt, profit buff, turntable, gift packs, props
 * and the way underground. SetUpFeatureButtons sets their first state, wires the clicks and starts
 * a loop that redraws them every second from GameDataUtils, MapRoot and the ad SDK. Changed data
 * therefore shows at the next pass without a call from whoever changed it. Within a pass,
 * RefreshGiftTimer works out the event pack's time before mainWorldGiftSet decides from it whether
 * the gift grid is visible. ControlFunctionOpenClose switches the button groups from outside that
 * loop.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Seconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "events/schedule/ActivityController.h"
#include "framework/events/CEventMonitor.h"
#include "framework/widgets/ImageGrey.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/HudPaths.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/props/PropsAdsItem.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

using namespace HudPaths;

namespace {

constexpr char kMainBuff[] = "TopPanel/ButtonIconGrid/Grid1/MainBuffButton";
constexpr char kTurntable[] = "TopPanel/ButtonIconGrid/Grid2/TurntableButton";
constexpr char kGiftGrid[] = "TopPanel/ButtonIconGrid/Grid4";
// The node bears the same name as kTurntable's; only the grid in the path tells the two apart.
constexpr char kMainWorldGift[] = "TopPanel/ButtonIconGrid/Grid4/TurntableButton";
constexpr char kEventWorldGift[] = "TopPanel/ButtonIconGrid/Grid4/GiftShopButton";
constexpr char kCornerGroup[] = "PropAndUnderGroupButtonLayout";
constexpr char kProps[] = "PropAndUnderGroupButtonLayout/PropsBtn";
constexpr char kUnderground[] = "PropAndUnderGroupButtonLayout/ToUnderGroupButton";

/// With less than this left, the profit buff's button asks for attention.
constexpr float kBuffReminderSeconds = 1800;

// Less than a second gives an empty text, which clears the label instead of leaving a zero time on
// it.
std::string CountdownText(float seconds) { return seconds < 1 ? std::string() : GameController::NumToHMS(seconds); }

/// For a clip or a particle effect: starts it unless it is running, or stops it.
template <class Player>
void KeepPlaying(const Ref<Player>& player, bool playing) {
    if (!playing) return player->Stop();
    // The callers run once a second, so without this test a clip or effect still under way would
    // be told to play again at each pass.
    if (!player->IsPlaying()) player->Play();
}

/// The inventory's video row last found a video, and neither its daily limit nor its cooldown holds it back.
bool VideoJumpIsDue() { return GameDataUtils.haveAds && VideoTimeJump::IsAllowed(PropsAdsItem::Terms()); }

/// Outside the main world only time jumps can be used.
int CountUsableProps() {
    // A due video counts as one usable prop, but not while isFirstReachLine5 is 1.
    int64_t count = GameDataUtils.isFirstReachLine5 != 1 && VideoJumpIsDue() ? 1 : 0;
    // CurrentNumb is one less than the amount counted, so props with 0 and 2 add 1 + 3 = 4. The
    // sum is made in 64 bits, so adding one to a large CurrentNumb cannot overflow an int. Outside
    // the main world, a prop with no config is left out.
    for (const ConsumableProps& prop : GameDataUtils.ConsumablePropsDir) {
        const PropsConfigs* config = GameDataUtils.PropsConfigsDir.Find(prop.StrId);
        if (GameDataUtils.IsMainWorld() || (config && config->BuffType == "timeJump"))
            count += int64_t{prop.CurrentNumb} + 1;
    }
    return Truncate(static_cast<double>(count));
}

void ReportGiftClick(int giftID) {
    if (giftID == kFifthLinePack || giftID == kEighthLinePack) GameController::GAEventNoKey("FreePlayerPack_iconClick");
    if (giftID == kTopLinePack) GameController::GAEventNoKey("PayPlayerPack_iconClick");
}

}  // namespace

// The exchange and other world switches are accepted but have no effect here.
void UIFixedUIMain::ControlFunctionOpenClose(bool isOpenMainBuff, bool /*isOpenExchange*/, bool isOpenShop,
                                             bool isOpenDiamond, bool isOpenTreasureHuntButton, bool isOpenTurnable,
                                             bool isOpenExpand, bool /*isOpenOtherWorld*/) {
    // Kept as a field because OpenCloseEventEntrance reads it later when it sets the event
    // entrance's visibility.
    mainBuffIsOpen = isOpenMainBuff;
    const Ref<Node> grid = Find(kGrid);
    grid->Find("Grid1")->SetActive(isOpenMainBuff);
    grid->Find("Grid2")->SetActive(isOpenTurnable);
    grid->Find("Grid3")->SetActive(isOpenShop && GameDataUtils.IsMainWorld());
    Find(kDiamonds)->SetActive(isOpenDiamond);
    Find(kTreasureHunt)->SetActive(isOpenTreasureHuntButton && !GameDataUtils.IsEventWorld());
    Find(kExpand)->SetActive(isOpenExpand);
    Game().OpenClosePruductionTag(isOpenExpand);
    OpenGoldTicket();
}

void UIFixedUIMain::OpenTreasureWindow() {
    GameController::GAEvent("treasure_icon_click");
    Game().OpenTreasureHuntWindow();
}

void UIFixedUIMain::OpenTurntablePanel() {
    GameController::GAEvent_ByWorld(true, "slot_icon_click");
    Game().OpenTurntablePanel();
}

void UIFixedUIMain::OpenPropsView() {
    GameController::GAEventNoKey("Item_icon_click");
    Game().OpenPropsView();
}

void UIFixedUIMain::OpenGiftShopPanel(int giftID) {
    // The first decimal digit of the ID names the kind of pack, so 205 is reported as a '2'. An ID
    // of 0 or below matches no case: nothing is reported, but the panel is still opened.
    switch (std::to_string(giftID).front()) {
        case '1': GameController::GAEvent("FreePlayerPack_winApear"); break;
        case '2': GameController::GAEvent("PayPlayerPack_winApear"); break;
        case '3': GameController::GAEvent("event_Gift_Shop_Appear"); break;
    }
    Game().OpenUICommonPack_Mono(giftID);
}

void UIFixedUIMain::mainWorldGiftSet() {
    GameState& data = GameDataUtils;
    bool onOffer = false;
    if (GameDataUtils.IsMainWorld()) {
        onOffer = data.currentGiftBagID > 0 && data.currentMainWorldGiftBagTime > 0 && data.isBuyGift == 1;
        // A pack that is bought, expired or unset loses its remaining time, so leftover seconds
        // cannot bring the button back at a later pass.
        if (!onOffer) data.currentMainWorldGiftBagTime = 0;
    } else if (data.IsEventWorld()) {
        // The time tested here is the one RefreshGiftTimer stored just before in the same pass. In
        // a world that is neither main nor event, onOffer stays false and the grid is hidden.
        onOffer = data.currentGiftBagTime > 0 && data.isBuyGiftActivity == 1 && data.giftBagPackAppear > 0;
    }
    Find(kGiftGrid)->SetActive(onOffer);
}

void UIFixedUIMain::HideGiftBag() { Find(kGiftGrid)->SetActive(false); }

void UIFixedUIMain::UpdatePropBtnShow() {
    const int count = CountUsableProps();
    Find(kProps)->Find<Text>("CountBG/CountText")->SetText(std::to_string(count));
    OpenClosePropButtonn(count > 0);
}

void UIFixedUIMain::UpdateUnLockUnderGroupState() {
    // An event world hides the way underground even when it has been unlocked.
    Find(kUnderground)->SetActive(!GameDataUtils.IsEventWorld() && MapRoot::IsUnlockUndergroundMap2());
    ArrangeUnderGroupAndPropButton();
}

// Plays one clip both ways: backward on going underground, forward on coming back.
// SetUpFeatureButtons also plays it forward, so the corner starts in its above-ground place.
void UIFixedUIMain::UpdateUnderGroupInfoState(bool toUnderground) {
    const Ref<Animation> slide = Find<Animation>(kCornerGroup);
    toUnderground ? slide->PlayBackward() : slide->PlayForward();
}

Ref<Node> UIFixedUIMain::TurntableButtonRect() const { return Find(kTurntable); }

void UIFixedUIMain::SetUpFeatureButtons() {
    // The resting position must be taken before the button is first moved, because
    // OpenAndCloseReSetTips places it relative to this value.
    m_TreasureHuntBtnPos = Find(kTreasureHunt)->AnchoredPosition();
    Find(kTreasureHunt)->SetActive(GameDataUtils.IsMainWorld());
    Find(kMainWorldGift)->SetActive(GameDataUtils.IsMainWorld());
    Find(kEventWorldGift)->SetActive(GameDataUtils.IsEventWorld());
    // The animator's enabled state doubles as the flag for "reminder started" in RefreshMainBuff,
    // so it has to begin switched off.
    Find<Animator>(kMainBuff)->SetEnabled(false);
    Find<Animation>(kCornerGroup)->PlayForward();

    OnClick(kTreasureHunt, &UIFixedUIMain::OpenTreasureWindow);
    OnClick(kTurntable, &UIFixedUIMain::OpenTurntablePanel);
    OnClick("TopPanel/ButtonIconGrid/Grid3/DiamondShopButon", [] { Game().OpenDiamondShopPanel(); });
    OnClick(kProps, &UIFixedUIMain::OpenPropsView);
    OnClick(kUnderground, &UIFixedUIMain::ToUnderGroupClick);
    OnClick(kMainBuff, [] {
        // Built at the click, so it carries the multiplier of that moment: 3 gives
        // "profit3x_icon_click".
        const std::string click = "profit" + std::to_string(Game().MainBuffMul) + "x_icon_click";
        GameController::GAEvent_ByWorld(false, click);
        Game().OpenMainBuffPanel();
    });
    OnClick(kMainWorldGift, [this] {
        // The pack's ID is looked up at each click, not captured at setup, as the current pack can
        // change while the button lives.
        ReportGiftClick(GameDataUtils.currentGiftBagID);
        OpenGiftShopPanel(GameDataUtils.currentGiftBagID);
    });
    OnClick(kEventWorldGift, [this] {
        OpenGiftShopPanel(kEventPack);
        GameController::GAEvent("event_Gift_Shop_Btn_Click");
    });
    Scheduler().Loop({this, &UIFixedUIMain::LoopUpdateFixedUIMainPanelInfo}, 1, "LoopUpdateFixedUIMainPanelInfo",
                     TimerPace::Seconds);
}

void UIFixedUIMain::LoopUpdateFixedUIMainPanelInfo() {
    RefreshTreasureHunt();
    RefreshMainBuff();
    TurntableGray();
    RefreshTurntableCooldown();
    UpdatePropBtnShow();
    RefreshGiftTimer();
    mainWorldGiftSet();
}

void UIFixedUIMain::RefreshTreasureHunt() {
    const NetWorkCDData cooldown = GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt);
    const Ref<Node> button = Find(kTreasureHunt);
    // The label and the glow have different limits. At a cooldown of 1 the time is already
    // replaced by the plain label, but the glow starts only at 0.
    const bool showsTime = cooldown.CurrentCD > 1;
    button->Find("TreasureHuntCDText")->SetActive(!showsTime);
    button->Find("TreasureHuntCDText_1")->SetActive(showsTime);
    button->Find<Text>("TreasureHuntCDText_1")->SetText(cooldown.CDTimeStr);

    const bool ready = cooldown.CurrentCD <= 0;
    const Ref<Animation> glow = button->Find<Animation>("TreasureHuntButton_zhuanglow");
    glow->SetActive(ready);
    KeepPlaying(glow, ready);
    KeepPlaying(button->Find<ParticleSystem>("TreasureHuntButton_effectsglow"), ready);
}

void UIFixedUIMain::RefreshMainBuff() {
    const float MainBuffTime = MapRoot::AdsBuffSeconds();
    const auto MainBuffMaxTime = static_cast<float>(GameDataUtils.m_MainBuffMaxTime);
    // Under one second the badge returns and the time text goes empty, while the bar stays visible
    // until the time is fully used up.
    const bool running = MainBuffTime >= 1;
    const Ref<Node> button = Find(kMainBuff);

    const Ref<Image> badge = button->Find<Image>("X3BackGroup");
    badge->SetActive(!running);
    badge->Find<Text>("Text")->SetText(std::to_string(Game().MainBuffMul) + "x");
    ImageGrey::SetGrey(badge, !Sdk().HasVideoADS());
    button->Find<Text>("BuffTimeText")->SetText(CountdownText(MainBuffTime));

    const Ref<Slider> bar = button->Find<Slider>("BuffTimeSlider");
    bar->SetActive(MainBuffTime > 0);
    // The divisor is never smaller than the time left, so the bar cannot pass 1: 3600 of 7200
    // gives 0.5, and 9000 of 7200 gives 1. Since running means at least one second, it cannot be
    // zero either.
    if (running) bar->SetValue(MainBuffTime / std::max(MainBuffMaxTime, MainBuffTime));

    const Ref<Figure> patron = button->Find<Figure>("Ecology");
    const std::string_view mood = running ? "button_active" : "button";
    // Playing only on a change of mood lets the looping animation run on instead of starting over
    // every second.
    if (patron->CurrentAnimation() != mood) patron->Play(mood, true);

    // Once the reminder has started it stays on for the rest of the scene.
    const Ref<Animator> reminder = button->Get<Animator>();
    if (reminder->IsEnabled()) return;
    // Starts strictly between 0 and 1800 seconds, so a buff with exactly 1800 left does not
    // trigger it yet.
    reminder->SetEnabled(MainBuffTime > 0 && MainBuffTime < kBuffReminderSeconds);
    reminder->SetBool("isAction", reminder->IsEnabled());
}

void UIFixedUIMain::TurntableGray() {
    // A first turn keeps the button lively even when no video is ready; otherwise a video is
    // needed.
    const bool available = Sdk().HasVideoADS() || GameDataUtils.GetNetWorkCDData(CDType::Turntable).IsFirstTime;
    const Ref<Node> button = Find(kTurntable);
    ImageGrey::SetGrey(button->Find<Image>("Iconscale"), !available);
    KeepPlaying(button->Find<ParticleSystem>("Icon_effects"), available);
    KeepPlaying(button->Get<Animation>(), available);
}

void UIFixedUIMain::RefreshTurntableCooldown() {
    const NetWorkCDData cooldown = GameDataUtils.GetNetWorkCDData(CDType::Turntable);
    const auto TurntableCD = static_cast<float>(cooldown.CurrentCD);
    const auto TurntableCDMax = static_cast<float>(cooldown.TotalCD);
    Find(kTurntable)->Find<Text>("TurntableTimeText")->SetText(CountdownText(TurntableCD));
    const Ref<Slider> bar = Find(kTurntable)->Find<Slider>("TurntableTimeSlider");
    bar->SetActive(TurntableCD >= 1);
    // Same guard as for the buff's bar: a cooldown longer than its stated total fills the bar
    // instead of overrunning it.
    if (TurntableCD >= 1) bar->SetValue(TurntableCD / std::max(TurntableCDMax, TurntableCD));
}

void UIFixedUIMain::RefreshGiftTimer() {
    if (GameDataUtils.IsMainWorld()) {
        const std::string left = GameController::NumToHMS(GameDataUtils.currentMainWorldGiftBagTime);
        Find(kMainWorldGift)->Find<Text>("TurntableTimeText")->SetText(left);
    } else if (GameDataUtils.IsEventWorld()) {
        constexpr int kGiftEndsEarlierBy = 12 * kSecondsPerHour;
        const int64_t eventLeft = ActivityController::Instance().ActivityRemainTime();
        // Derived anew from the activity at each pass, replacing the start value from
        // StartEventGiftTime. With 13 hours of the event left the pack has one hour; at 12 it
        // reaches 0 and mainWorldGiftSet takes it off.
        GameDataUtils.currentGiftBagTime = static_cast<float>(eventLeft - kGiftEndsEarlierBy);
        // The time is already stored by now, so leaving early skips only the text of a pack that
        // is over or no longer for sale.
        if (GameDataUtils.currentGiftBagTime <= 0 || GameDataUtils.isBuyGiftActivity != 1) return;
        const std::string left = GameController::NumToDHMS(GameDataUtils.currentGiftBagTime);
        Find(kEventWorldGift)->Find<Text>("GiftTimeText")->SetText(left);
    }
}

void UIFixedUIMain::OpenClosePropButtonn(bool open) {
    const Ref<Node> button = Find(kProps);
    // Must be read before SetActive. Only an appearing button calls for a new arrangement; this
    // method runs every second, and arranging each time would keep the layout switched on.
    const bool appears = open && !button->IsActiveSelf();
    button->SetActive(open);
    if (appears) ArrangeUnderGroupAndPropButton();
}

// The layout runs only for a moment, so that it does not fight with the buttons' own movements.
void UIFixedUIMain::ArrangeUnderGroupAndPropButton() {
    const Ref<LayoutGroup> layout = Find<LayoutGroup>(kCornerGroup);
    layout->SetEnabled(true);
    // The callback holds its own reference to the layout. All arrangements share one timer name,
    // so a second one soon after the first restarts the wait.
    Scheduler().Restart({layout, [layout] { layout->SetEnabled(false); }}, 1, "UpdateUnLockUnderGroupState");
}

void UIFixedUIMain::ToUnderGroupClick() {
    Game().ChangeTheViewToTarget(true);
    Events::DisPatchEvent("SelectWorldToDefault");
    Events::DisPatchEvent("UnderGroupTimeMachineAnim", {.isOn = true});
}
