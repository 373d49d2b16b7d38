/*
 * Sells the upper lines for diamonds or by the dollar button, and both ways end in Success, which
 * unlocks them and closes the panel. OnShow has to run first, because Report ends every event name
 * with the way it stored. ActOnce stands before the charge and the unlocking on both ways.
 */
#include "production/views/UI_PurchaseProductionLinePanel_Mono.h"

#include "events/missions/MissionController.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UI_PurchaseProductionLinePanel_Mono);

void UI_PurchaseProductionLinePanel_Mono::Awake() {
    using Self = UI_PurchaseProductionLinePanel_Mono;
    OnClick("BG/CloseButton", &Self::OnCloseButtonClick);
    OnClick("BG/CancelButton", &Self::OnCloseButtonClick);
    OnClick("BG/DollarButton", &Self::OnDollarButtonClick);
    OnClick("BG/DiamondButton", &Self::OnDiamondButtonClick);
    // The label comes from the constant that is also checked and charged, so the price shown
    // cannot drift from the price paid.
    SetText("BG/DiamondButton/Text", std::to_string(kDiamondPrice));
}

void UI_PurchaseProductionLinePanel_Mono::OnShow(int way) {
    openWay = way;
    GameController::PlaySound("sfx_PopupOpen");
    Report("event_payProductionPanel_show_");
}

void UI_PurchaseProductionLinePanel_Mono::OnDiamondButtonClick() {
    Report("event_payProduction_crystal_click_");
    // A shortage returns before ActOnce is asked, so a failed try does not pass for the purchase
    // itself.
    if (!GameController::EnoughDiamond(kDiamondPrice)) {
        Game().OpenNoEnoughtDiamondPanel();
        return;
    }
    if (!ActOnce()) return;
    GameController::SubDiamond(kDiamondPrice);
    Success();
    Report("event_payProduction_crystal_success_");
}

void UI_PurchaseProductionLinePanel_Mono::OnDollarButtonClick() {
    if (!ActOnce()) return;
    Report("event_payProduction_dollar_click_");
    Game().SaveSoonForAPurchase();
    Success();
    Report("event_payProduction_dollar_success_");
}

void UI_PurchaseProductionLinePanel_Mono::Success() {
    // Set before the reload and the events, so that whatever reads the flag in answer to them
    // already finds the lines bought.
    GameDataUtils.isPurchaseSeniorProductionLine = true;
    MissionController::instance().ReLoadData();
    MissionController::instance().AddSingleMission(MissionType::Pay, false, 0);
    for (const char* key : {"UpdateLineItemPurchasePanel", "VipUpgradeControllerupScrollItem",
                            "FameUpgradeControllerupScrollItem", "UpdateMissionItem"}) {
        Events::DisPatchEvent(key);
    }
    OnCloseButtonClick();
}

void UI_PurchaseProductionLinePanel_Mono::Report(std::string_view step) const {
    // Opened from the missions, way 1, the first event is "event_payProductionPanel_show_1".
    GameController::ActivityDesignData_Statistics(std::string(step) + std::to_string(openWay));
}
