/*
 * Presents the state of a hunt in one window with three faces: the offer of more digs, the loss
 * and the win. Opening first resets the window, then fills in the face and shows the body after a
 * delay; the offer also starts a timer for its refuse button and a poll for a video. Paying and
 * watching meet in AddExtraDigs, which hides the window and gives the board back to the player,
 * while refusing goes to Lose. Hiding stops the window's timers, so no pending step outlives it.
 */
#include "engine/animation/Animation.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/hunt/UITreasureHuntPanel.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"

namespace {

constexpr char kWindow[] = "UniverseWindow";
constexpr char kBody[] = "UniverseWindow/BackGroup";
constexpr char kPicture[] = "UniverseWindow/BackGroup/Icon";
constexpr char kRefuseButton[] = "UniverseWindow/BackGroup/CloseButton";
constexpr char kDiamondButton[] = "UniverseWindow/BackGroup/ExtraPanel/PayDiamondButton";
constexpr char kVideoButton[] = "UniverseWindow/BackGroup/ExtraPanel/WatchADSButton";

constexpr char kBodyTimer[] = "DelayOpenUniverseWindowBG";
constexpr char kRefuseTimer[] = "DelayOpenUniverseCloseButton";
constexpr char kVideoTimer[] = "LoopCheckTreasureAds";
/// The last dig plays out before the window covers it.
constexpr float kSecondsBeforeBody = 1;
// Counted from the opening, as the body's delay is, so the refuse button follows the body by two
// seconds.
constexpr float kSecondsBeforeRefusing = 3;
constexpr float kSecondsBetweenVideoChecks = 0.5f;

constexpr int kExtraDigs = 4;
constexpr int kExtraDigsPrice = 25;

/// "+4 digs", with the digs that the offer really gives.
std::string ExtraDigsText(std::string_view key) {
    return Strings::Format(GameDataUtils.GetUnitLanguageStr(key), kExtraDigs);
}
constexpr int kAdPlace = 0;

// The first member names a node below the window's body; the other two are text keys.
struct Face {
    const char* buttons;
    const char* title;
    const char* message;
};
/// By Result.
constexpr std::array kFaces{Face{"ExtraPanel", "MoveEnd", "ContinueTreasureHunt"},
                            Face{"EndPanel", "Bad", "NotFindTreasure"},
                            Face{"GetChestPanel", "TreasureIncollect", "FindAllTreasure"}};

void ReportFirstResult(bool won) {
    NetWorkCDData record = GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt);
    // The record is a local copy, so the cleared flag has to be written back. Once it is stored,
    // later results return here and report nothing.
    if (!std::exchange(record.IsFirstTime, false)) return;
    GameDataUtils.SetNetWorkCDData(CDType::TreasureHunt, record);
    GameController::GAEvent(won ? "newPlayer_treasure_successFirst" : "newPlayer_treasure_loseFirst");
}

}  // namespace

void UITreasureHuntPanel::SetUpUniverseWindow() {
    // Read during set-up, before OpenUniverseWindow can put EndupSprite in its place.
    startIconSprite = Find<Image>(kPicture)->GetSprite();
    // The caption and the charge use the same constant, so the price shown is the price taken.
    Find(kDiamondButton)->Find<Text>("DiamondText")->SetText(std::to_string(kExtraDigsPrice));
    Find(kDiamondButton)->Find<Text>("PayDiamondText")->SetText(ExtraDigsText("GetExtraMoveCount"));
    OnClick(kDiamondButton, &UITreasureHuntPanel::PayDiamondGetExtraMoveCount);
    OnClick(kVideoButton, &UITreasureHuntPanel::WatchADSGetExtraMoveCount);
    OnClick("UniverseWindow/BackGroup/GetChestPanel/GetChestButton", &UITreasureHuntPanel::GetChestOnClick);
    OnClick("UniverseWindow/BackGroup/EndPanel/EndButton", [this] {
        GameController::GAEvent("treasure_finishBtn_click");
        InitUniverseWindowObj(false);
        Close();
    });
    // Lose hides the window itself, so nothing has to be closed here.
    OnClick(kRefuseButton, [this] {
        GameController::GAEvent_World(false, {"treasure_morechance_closeBtn_click"});
        Lose();
    });
}

void UITreasureHuntPanel::OpenUniverseWindow(Result result) {
    const bool won = result == Result::Won;
    // An offer is not a result yet, since the extra digs may still win the hunt.
    if (result != Result::Offer) ReportFirstResult(won);
    // Has to come before the rest: it switches off the button groups and stops the timers that are
    // set below.
    InitUniverseWindowObj(false);

    // The enum's value is the index, so Result and kFaces must keep the same order: Offer 0, Lost
    // 1, Won 2.
    const Face& face = kFaces.at(static_cast<size_t>(result));
    const Ref<Node> body = Find(kBody);
    Find<Image>(kPicture)->SetSprite(won ? startIconSprite : EndupSprite);
    body->Find("Celebration")->SetActive(won);
    body->Find(face.buttons)->SetActive(true);
    body->Find<Text>("UniverseText_0")->SetKey(face.title);
    body->Find<Text>("UniverseText_1")->SetKey(face.message);

    // Until its body appears the window is invisible, but already keeps taps off the board.
    Find(kWindow)->SetActive(true);
    OpenCloseUniverseWindowBG(false);
    const auto appear = [this] {
        OpenCloseUniverseWindowBG(true);
        Find<Animation>(kWindow)->PlayForward();
    };
    Scheduler().Schedule({this, appear}, kSecondsBeforeBody, kBodyTimer);
    if (won) Find<ParticleSystem>("Confetti")->Play();

    if (result != Result::Offer) return;
    Scheduler().Schedule({this, [this] { Find(kRefuseButton)->SetActive(true); }}, kSecondsBeforeRefusing,
                         kRefuseTimer);
    // Polled because a video may become available while the offer is already on screen.
    Scheduler().Loop({this, &UITreasureHuntPanel::LoopCheckTreasureAds}, kSecondsBetweenVideoChecks, kVideoTimer);
}

void UITreasureHuntPanel::OpenCloseUniverseWindowBG(bool ison) const {
    Find(kBody)->SetActive(ison);
    Find<Image>(kWindow)->SetColor({0, 0, 0, ison ? 0.5f : 0});
}

void UITreasureHuntPanel::InitUniverseWindowObj(bool isAnim) {
    // A body timer left running would play the opening in a window that was hidden in the
    // meantime.
    for (const char* timer : {kBodyTimer, kRefuseTimer, kVideoTimer}) Scheduler().UnSchedule(timer);
    Find(kRefuseButton)->SetActive(false);
    for (const Face& face : kFaces) Find(kBody)->Find(face.buttons)->SetActive(false);

    const Ref<Animation> window = Find<Animation>(kWindow);
    // The node has to stay active until the backward animation has finished, so its end hides the
    // window. The other way stops the animation and hides the window at once.
    if (isAnim) return window->PlayBackward({}, {window, [window] { window->SetActive(false); }});
    window->Stop();
    window->SetActive(false);
}

void UITreasureHuntPanel::LoopCheckTreasureAds() {
    const bool hasVideo = VideoOffer::CheckAgain();
    const Ref<Button> button = Find<Button>(kVideoButton);
    GameController::CloseOpenButton(hasVideo, button);
    button->Find<Text>("WatchADSText")
        ->SetText(hasVideo ? ExtraDigsText("WatchADSGetExtraMoveCount") : GameController::GetAdsButtonText());
    // Once a video is found the poll ends, and the button keeps the state and caption just set.
    if (hasVideo) Scheduler().UnSchedule(kVideoTimer);
}

void UITreasureHuntPanel::PayDiamondGetExtraMoveCount() {
    // Too few diamonds lead to another panel instead of the purchase dialog. The charge itself
    // sits in the callback that is handed to that dialog.
    if (!GameController::EnoughDiamond(kExtraDigsPrice)) return Game().OpenNoEnoughtDiamondPanel();
    const auto pay = [this] {
        GameController::GAEvent("treasure_moreChance_diamond");
        GameController::SubDiamond(kExtraDigsPrice);
        // A hunt counts only once its end has been checked, so one that a kill cuts short is on offer again, and its
        // digs' price with it.
        Game().OweUntilClaimed(&Game(), {.diamonds = kExtraDigsPrice});
        // Makes CheckTreasureCD ask for a save at the hunt's end. The 25 diamonds stay owed until
        // its call of Claimed.
        m_DigsBought = true;
        AddExtraDigs();
    };
    Game().OpenEnoughtDiamondPanel("TreasureHunt", {this, pay}, {}, std::to_string(kExtraDigs),
                                   std::to_string(kExtraDigsPrice));
}

void UITreasureHuntPanel::WatchADSGetExtraMoveCount() {
    const auto reward = [this] {
        GameController::GAEvent("treasure_moreChance_Ads");
        // Set when the reward arrives, not when the video is requested, so until then the offer
        // stands unchanged.
        inADS = true;
        AddExtraDigs();
    };
    Sdk().ShowVideo("treasure_moreChance", kAdPlace, {this, reward});
}

void UITreasureHuntPanel::AddExtraDigs() {
    // The offer opens at 0 digs, which makes 4 now. HuntIsFail is still false, so UseHunt takes
    // taps again, and with IsFrist already spent the next time the digs run out is a loss.
    MoveCount += kExtraDigs;
    UpdateMoveCountText();
    InitUniverseWindowObj(true);
}
