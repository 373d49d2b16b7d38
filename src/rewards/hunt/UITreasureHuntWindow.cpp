/*
 * Runs the window from which a treasure hunt is started. Opening it starts a one-second loop that
 * rereads the stored cooldown record and sets the start button, the title and the tips from it.
 * MaskResetButton decides as the window opens whether a video may end the wait, and EndCooldown
 * takes that offer away once it has paid. The window keeps no copy of the cooldown between calls:
 * the methods read the record from GameDataUtils when they need it, so a change must be stored
 * before the display is updated.
 */
#include "rewards/hunt/UITreasureHuntWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UITreasureHuntWindow);

namespace {

constexpr char kStartButton[] = "BackGroup/InTreasureHuntButton";
constexpr char kResetGroup[] = "BackGroup/ResetCDGroup";
constexpr char kStatusTimer[] = "LoopUpdateTreasureHuntWindowButtonStatus";
constexpr int kAdPlace = 0;
/// The first worlds report the offer of a video, all by the same name.
constexpr size_t kReportingWorlds = 3;

NetWorkCDData Cooldown() { return GameDataUtils.GetNetWorkCDData(CDType::TreasureHunt); }

}  // namespace

void UITreasureHuntWindow::Awake() {
    OnClick("BackGroup/CloseButton", &UITreasureHuntWindow::CloseThisPanel);
    OnClick(kStartButton, &UITreasureHuntWindow::OpenTreasureHunt);
    OnClick("BackGroup/ResetCDGroup/btn_WatchADS", &UITreasureHuntWindow::WatchADS);
}

void UITreasureHuntWindow::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    // Ends the loop that OpenUpdatePanelInfo started. Both sides use the same key, and without
    // this the loop would go on looking up nodes after the window has been left.
    Scheduler().UnSchedule(kStatusTimer);
}

void UITreasureHuntWindow::OpenUpdatePanelInfo() {
    VideoOffer::CheckOnOpening();
    GameController::GAEvent("treasure_win_appear");
    Scheduler().Loop({this, &UITreasureHuntWindow::LoopUpdateTreasureHuntWindowButtonStatus}, 1, kStatusTimer,
                     TimerPace::Seconds);
    MaskResetButton();
}

void UITreasureHuntWindow::LoopUpdateTreasureHuntWindowButtonStatus() {
    const int64_t secondsLeft = Cooldown().CurrentCD;
    // Zero already counts as over: with 1 second left the button is closed and shows the time,
    // with 0 it opens and shows the text for "GO".
    const bool isCD = secondsLeft > 0;
    const Ref<Button> start = Find<Button>(kStartButton);
    GameController::CloseOpenButton(!isCD, start);
    start->Find<Text>("InTreasureHuntButtonText")
        ->SetText(isCD ? GameController::NumToHMS(static_cast<double>(secondsLeft))
                       : GameDataUtils.GetUnitLanguageStr("GO"));
    Find<Text>("BackGroup/TreasureHuntTitleText")->SetKey(isCD ? "FindTreasure2" : "FindTreasure1");
    Find<Text>("BackGroup/TreasureHuntTipsText")->SetKey(isCD ? "TreasureHuntTips2" : "TreasureHuntTips1");
}

bool UITreasureHuntWindow::IsMask() {
    const NetWorkCDData record = Cooldown();
    // With a limit of 3, 2 hunts used and 40 seconds left this is true. With 3 used it is false,
    // because EndCooldown leaves DailyUseCount as it is and a video would gain the player nothing.
    return record.DailyUseCount < record.DailyUseLimit && record.CurrentCD > 0;
}

void UITreasureHuntWindow::MaskResetButton() {
    const bool offered = IsMask();
    if (offered)
        GameController::GAEvent_World(false, std::vector<std::string>(kReportingWorlds, "treasure_CDrefresh_appear"));
    ShowResetButton(offered);
}

// The two buttons stand side by side, and the start button alone stands in the middle.
void UITreasureHuntWindow::ShowResetButton(bool shown) const {
    const Ref<Node> reset = Find(kResetGroup);
    reset->SetActive(shown);
    // The start button mirrors the group's x: a group at 150 puts it at -150, and a hidden group
    // puts it at 0. The y comes from the group in both cases. The group itself is not moved, so
    // repeated calls give the same places.
    Find(kStartButton)->SetAnchoredPosition({shown ? -reset->AnchoredPosition().x : 0, reset->AnchoredPosition().y});
}

void UITreasureHuntWindow::WatchADS() {
    GameController::GAEvent_World(false, {"treasure_CDrefresh_click"});
    GameController::GAEvent("treasure_CDrefresh_ads_start");
    Sdk().ShowVideo("treasure_CDrefresh", kAdPlace, {this, &UITreasureHuntWindow::EndCooldown});
}

// It ends the wait, and gives no hunt of the day back.
void UITreasureHuntWindow::EndCooldown() {
    GameController::GAEvent_World(false, {"treasure_CDrefresh_ADs_show"});
    // This is a copy, so the changes below have no effect until SetNetWorkCDData stores them.
    NetWorkCDData record = Cooldown();
    // The last network time. A device clock that is ahead would bring the cooldown back at the next check.
    record.UniversalTime = GameDataUtils.m_UserSaveDateTime;
    record.CurrentCD = record.TotalCD = 0;
    record.CDTimeStr.clear();
    GameDataUtils.SetNetWorkCDData(CDType::TreasureHunt, record);
    ShowResetButton(false);
    // Reads the record again, so it has to follow the store. It opens the start button now instead
    // of at the loop's next turn.
    LoopUpdateTreasureHuntWindowButtonStatus();
}

void UITreasureHuntWindow::OpenTreasureHunt() {
    GameController::GAEvent("treasure_letsgo_click");
    // The number of the hunt about to start, counted from one: with 2 hunts used the event is
    // "treasure_Chance3".
    GameController::GAEvent("treasure_Chance" + std::to_string(Cooldown().DailyUseCount + 1));
    CloseAtOnce();
    Game().OpenTreasureHuntPanel();
    // The callback captures nothing, so it does not depend on this window, which has been told to
    // close by then. It opens the guide only while the guide's step is still 0 or lower.
    Game().OpenChangeTowerAnimPanel({}, [] {
        if (GameDataUtils.GuideProgress(GuideType::hunt).StepIndex <= 0)
            Game().OpenPlayerGuideController(GuideType::hunt);
    });
}

void UITreasureHuntWindow::CloseThisPanel() {
    GameController::GAEvent("treasure_close_click");
    Close();
}
