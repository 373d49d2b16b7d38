/*
 * Offers a swap of all missions at a price that depends on GameDataUtils.refreshCount: nothing, a
 * video or diamonds. A tap picks the branch, and each successful branch ends in Refresh, which
 * swaps the missions, announces it, closes the view and raises the count. UpdateRefreshState shows
 * the same price bands on the button, so the display and the charge rest on the same two tests.
 */
#include "events/missions/UI_MissionRefreshPanel_Mono.h"

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/missions/MissionController.h"
#include "events/schedule/EventPages.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisorDemo.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UI_MissionRefreshPanel_Mono);

namespace {

/// A day's refreshes that cost no diamonds.
constexpr int kDailyRefreshes = 5;
constexpr int kDiamondPrice = 20;
constexpr int kAdPlace = 1;

bool IsFree() { return GameDataUtils.refreshCount == 0; }
// With a limit of 5, count 0 is free, counts 1 to 4 cost a video, and from 5 on diamonds are due.
bool CostsDiamonds() { return GameDataUtils.refreshCount >= kDailyRefreshes; }

}  // namespace

void UI_MissionRefreshPanel_tcfp::Awake() {
    m_Picture = Find<Image>("BackGroup/Image");
    m_Description = Find<Text>("BackGroup/DescriptText");
    m_ButtonText = Find<Text>("BackGroup/RefreshButton/Text");
    m_DiamondMark = Find("BackGroup/RefreshButton/Diamond");
}

void UI_MissionRefreshPanel_Mono::Awake() {
    UI_MissionRefreshPanel_tcfp::Awake();
    OnClick("BackGroup/CloseButton", &UI_MissionRefreshPanel_Mono::Close);
    OnClick("BackGroup/RefreshButton", &UI_MissionRefreshPanel_Mono::OnRefreshButtonClick);
    m_DiamondMark->Find<Text>("Price")->SetText(std::to_string(kDiamondPrice));
}

void UI_MissionRefreshPanel_Mono::OnShow() const {
    UpdateRefreshState();
    m_Description->SetText(
        Strings::Format(GameDataUtils.GetUnitLanguageStr("DescText_refreshEventTask"), kDailyRefreshes));
    m_Picture->SetSprite(EventPages::PictureOfThisWorld());
}

void UI_MissionRefreshPanel_Mono::UpdateRefreshState() const {
    m_ButtonText->SetText(
        CostsDiamonds() ? "" : GameDataUtils.GetUnitLanguageStr(IsFree() ? "btn_refresh" : "btn_refresh_ads"));
    m_DiamondMark->SetActive(CostsDiamonds());
    Find("BackGroup/RefreshButton/Video")->SetActive(!IsFree() && !CostsDiamonds());
}

void UI_MissionRefreshPanel_Mono::OnRefreshButtonClick() {
    // This has to stand before the branches: the diamonds are taken ahead of Refresh, whose own
    // guard would come too late to stop a second payment.
    if (HasActed()) return;
    GameController::GAEventNoKey("event_mission_refresh_ads_start");
    if (IsFree()) {
        Refresh();
    } else if (!CostsDiamonds()) {
        GameController::GAEventNoKey("event_mission_refresh_ads_click");
        Sdk().ShowVideo("event_mission_refreshk", kAdPlace, {this, &UI_MissionRefreshPanel_Mono::OnVideoWatched});
    } else if (GameController::EnoughDiamond(kDiamondPrice)) {
        GameController::SubDiamond(kDiamondPrice);
        Refresh();
    } else {
        Game().OpenNoEnoughtDiamondPanel();
    }
    UpdateRefreshState();
}

// The swap waits for this callback, so starting a video changes neither the missions nor the
// count.
void UI_MissionRefreshPanel_Mono::OnVideoWatched() {
    Refresh();
    GameController::GAEventNoKey("event_mission_refresh_ads_show");
}

void UI_MissionRefreshPanel_Mono::Refresh() {
    // Lets one swap through per showing, even if a tap and a video callback both arrive here.
    if (!ActOnce()) return;
    MissionController::instance().RefreshAllMission();
    Events::DisPatchEvent("RefreshMission");
    Close();
    // The count is reported before it is raised, so the day's first swap is logged with the suffix
    // 0.
    GameController::ActivityDesignData_Statistics("event_mission_refresh_ensure_" +
                                                  std::to_string(GameDataUtils.refreshCount));
    ++GameDataUtils.refreshCount;
}
