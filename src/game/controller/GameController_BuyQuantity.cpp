/*
 * Switches how many levels a purchase buys and keeps the costs on show in step. ChangeExpand
 * stores the choice, announces it through UpdateExpandCost and refreshes the factory view if there
 * is one. The choice itself is read back from FixedUIMain, with 0 when that is absent.
 */
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "mainscreen/hud/UIFixedUIMain.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"

namespace {

/// As many levels as the money buys, which changes as it flows in.
constexpr int kBuyMax = 4;
constexpr std::string_view kBuyMaxLoop = "LoopUpdateExpandCost";

}  // namespace

void GameController::ChangeExpand(int id) {
    ExpandType = ExpandTypeArray.at(id);
    GameDataUtils.m_ExpandByIndex = id;
    if (id == kBuyMax) {
        // The affordable amount moves with the money, so this choice repeats the announcement in a
        // loop. A fixed amount needs it once, and must end the loop or kBuyMax would go on being
        // announced.
        mLogicScheduler.Loop({this, &GameController::LoopUpdateExpandCost}, 1, kBuyMaxLoop);
    } else {
        Events::DisPatchEvent("UpdateExpandCost", {.ExpandByIndex = id});
        mLogicScheduler.UnSchedule(kBuyMaxLoop);
    }
    if (!UIMainFactory) return;
    UIMainFactory->UpdateAllProductionData();
    UIMainFactory->UpdateProductionExpandTag(id);
    UIMainFactory->UpdateAllProductionBigIntStr();
}

void GameController::LoopUpdateExpandCost() {
    Events::DisPatchEvent("UpdateExpandCost", {.ExpandByIndex = kBuyMax});
    if (UIMainFactory) UIMainFactory->UpdateProductionExpandTag(kBuyMax);
}

void GameController::UpdateExpand() {
    if (FixedUIMain) ChangeExpand(GetCurrentExpandIndex());
}

int GameController::GetCurrentExpandIndex() const { return FixedUIMain ? FixedUIMain->P_ExpandType() : 0; }

void GameController::UpdateExpandTag(int id) {
    if (!FixedUIMain) return;
    FixedUIMain->UpdateExpandType(id);
    FixedUIMain->UpdateExpandText(id);
}
