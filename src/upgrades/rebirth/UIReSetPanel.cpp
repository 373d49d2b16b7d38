/*
 * Offers a rebirth either plain or with extra fame for a watched video, and serves a second time
 * as a notice of that extra. OpenUpdatePanelInfo picks the mode: the offer shows the buttons and
 * keeps a named refresh loop running, the notice shows only the text and a way back. After a
 * video, OnVideoWatched settles pending earnings, grants the fame, starts the show and passes it a
 * callback that reopens this panel as the notice.
 */
#include "upgrades/rebirth/UIReSetPanel.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "framework/events/CEventMonitor.h"
#include "framework/loop/LogicScheduler.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "rewards/videos/VideoOffer.h"
#include "state/GameDataUtils.h"
#include "state/SplitBigIntegerText.h"
#include "upgrades/rebirth/UIReSetAnimPanel.h"
#include "world/hub/MapRoot.h"

REGISTER_COMPONENT(UIReSetPanel);

namespace {

constexpr char kRefresh[] = "LoopUpdateReSetPanelADSButtonStatus";
constexpr float kRefreshSeconds = 0.5f;
constexpr char kWatchButton[] = "BackGroup/ReSetButtonPanel/WatchADSButton";
constexpr int kAdPlace = 1;

}  // namespace

void UIReSetPanel::Awake() {
    OnClick("BackGroup/CloseButton", &UIReSetPanel::Close);
    OnClick("BackGroup/BackPanel/BackButton", &UIReSetPanel::Close);
    OnClick("BackGroup/ReSetButtonPanel/ReSetButton", &UIReSetPanel::ReSetNow);
    OnClick(kWatchButton, &UIReSetPanel::WatchVideo);
}

void UIReSetPanel::OpenUpdatePanelInfo(bool JustTips) {
    VideoOffer::CheckOnOpening();
    Find("BackGroup/BackPanel")->SetActive(JustTips);
    Find("BackGroup/ExtraTipsText")->SetActive(JustTips);
    Find("BackGroup/ReSetButtonPanel")->SetActive(!JustTips);

    const Ref<SplitBigIntegerText> tips = Find<SplitBigIntegerText>("BackGroup/TipsText");
    if (JustTips) {
        tips->SetText(GameDataUtils.GetUnitLanguageStr("ThisGoodBoos"), "");
        ShowVideoBonus();
    } else {
        tips->SetLanguageText("GetMorePrestige", "GetMorePrestigeDescription");
        // Videos can become available or run out while the panel is open, so the button is checked
        // every half second until OnExitMoveType stops the loop by this name.
        Scheduler().Loop({this, &UIReSetPanel::UpdateADSButtonStatus}, kRefreshSeconds, kRefresh);
    }
}

void UIReSetPanel::OnExitMoveType() {
    AnimatedView::OnExitMoveType();
    Scheduler().UnSchedule(kRefresh);
}

void UIReSetPanel::ShowVideoBonus() const {
    const MoneyTextPair bonus = GameDataUtils.GetTillholdMoneyModeArray(Game().TipsInExtraPrestige);
    const std::string text =
        Strings::Format(GameDataUtils.GetUnitLanguageStr("ExtraTipsText"), bonus.number, bonus.unit);
    Find<SplitBigIntegerText>("BackGroup/ExtraTipsText")->SetText(text, "");
}

void UIReSetPanel::UpdateADSButtonStatus() const {
    const bool hasVideo = VideoOffer::CheckAgain();
    GameController::CloseOpenButton(hasVideo, Find<Button>(kWatchButton));
    SetText(fmt::format("{}/WatchADSButtonText", kWatchButton),
            hasVideo ? GameDataUtils.GetUnitLanguageStr("Watch") : GameController::GetAdsButtonText());
}

void UIReSetPanel::ReSetNow() {
    // Shares the ActOnce guard with OnVideoWatched, so that one opening of the panel cannot lead
    // to two rebirths.
    if (ActOnce()) Game().ReSetGame();
}

void UIReSetPanel::WatchVideo() {
    GameController::GAEventNoKey("reset_20more_click");
    Sdk().ShowVideo("reset_20more", kAdPlace, {this, &UIReSetPanel::OnVideoWatched});
}

void UIReSetPanel::OnVideoWatched() {
    if (!ActOnce()) return;
    GameController::GAEventNoKey("reset_20more_ads");
    Game().PayDeferredOfflineMoney();  // before the buildings that its earnings reach are unlocked
    const bool newTower = GameController::UnLockTower();
    const bool isGuideDue = GameController::IsGuideDueAfterRebirth();
    Game().m_MapRoot->ResetType = "Normal";
    Game().m_MapRoot->IsDelayOpenResetFamePanel = isGuideDue;

    // The gain is measured as a difference around GetMorePrestige, so it holds whatever that call
    // really added, the video's extra included.
    const BigInteger fameBefore = GameController::TotalPrestige();
    Game().GetMorePrestige();
    const BigInteger gained = GameController::TotalPrestige() - fameBefore;
    Callback<> tellBonus;
    // The callback stays empty when a guide is due, so the notice does not get in the guide's way.
    if (!isGuideDue) tellBonus = [] { Game().OpenReSetPanel(true); };
    // The show has to start before ShowGain is called: DressStage writes the plain gain on the
    // banner at the start and would overwrite the larger figure.
    Game().PlayRebirth(newTower, tellBonus);
    // The video's fifth comes on top of what the rebirth gives.
    if (Game().ReSetAnimPanel) Game().ReSetAnimPanel->ShowGain(gained);
}
