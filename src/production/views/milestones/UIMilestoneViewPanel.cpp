/*
 * Fills a panel with a list of milestones and a short text about one of them. OpenUpdatePanelInfo
 * writes the banner, goes back to the general tip and hands the line number to the list's
 * controller. A later ChangeDetailedTips event carries one milestone, whose text and effect
 * replace the general tip. Both paths go through ShowDetails, which keeps the general tip and the
 * two detail lines from showing together.
 */
#include "production/views/milestones/UIMilestoneViewPanel.h"

#include <cmath>

#include "framework/events/CEventMonitor.h"
#include "production/views/LineLooks.h"
#include "production/views/milestones/UIMilestoneViewController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMilestoneViewPanel);

namespace {

constexpr const char* kGeneralTip = "BackGroup/DetailedTips/BackGroup/DetailedTipsText";
constexpr const char* kUpperLine = "BackGroup/DetailedTips/BackGroup/DetailedTipsText_up";
constexpr const char* kLowerLine = "BackGroup/DetailedTips/BackGroup/DetailedTipsText_down";

std::string Effect(MilestoneData milestone) {
    if (milestone.UnLockID >= 0) return LineLooks::Name(milestone.BuffTarget) + " " + LineLooks::Bonus(milestone);
    // The parameter is a copy, so rounding a power of 2.6 to 3 changes the text and leaves the
    // shared milestone as it was.
    milestone.BuffPower = std::round(milestone.BuffPower);
    return GameDataUtils.GetUnitLanguageStr("AllProduction") + " " + LineLooks::Bonus(milestone);
}

}  // namespace

void UIMilestoneViewPanel::Awake() {
    OnClick("BackGroup/Banner/CloseButton", &UIMilestoneViewPanel::Close);
    Events::AddKeyEventListener("ChangeDetailedTips", {this, &UIMilestoneViewPanel::ChangeDetailedTips});
}

void UIMilestoneViewPanel::OpenUpdatePanelInfo(int ProductionID) {
    SetText("BackGroup/Banner/BannerText", ProductionID < kLineCount
                                               ? LineLooks::Name(ProductionID)
                                               : GameDataUtils.GetUnitLanguageStr("AllProduction"));
    // Details from an earlier opening would otherwise stay on show beside the new list.
    ShowDetails(false);
    Find<UIMilestoneViewController>("BackGroup/Scroll View")->UpdateMilestoneViewCellData(ProductionID);
}

void UIMilestoneViewPanel::ChangeDetailedTips(const CEventObj& event) {
    ShowDetails(true);
    SetText(kUpperLine, GameDataUtils.GetUnitLanguageStr(event.MilestoneData->LanguageKey, LanugageChunk::Milestone));
    SetText(kLowerLine, Effect(*event.MilestoneData));
}

void UIMilestoneViewPanel::ShowDetails(bool show) const {
    Find(kGeneralTip)->SetActive(!show);
    Find(kUpperLine)->SetActive(show);
    Find(kLowerLine)->SetActive(show);
}
