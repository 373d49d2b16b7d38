/*
 * Builds the rows of the counselor list from the cost table and the player's levels. InitCellData
 * rebuilds the shared list in GameDataUtils and then hands it to the base class for display; an
 * event can ask for the same refresh.
 */
#include "upgrades/lists/CounselorUpgradeController.h"

#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"

REGISTER_COMPONENT(CounselorUpgradeController);

void CounselorUpgradeController::Awake() {
    Events::AddKeyEventListener("CounselorUpgradeControllerUpScrollItem",
                                {this, &CounselorUpgradeController::InitCellData});
    BaseController::Awake();
}

void CounselorUpgradeController::InitCellData() {
    CreatCellList();
    SetCellDataNotCreate(GameDataUtils.CounselorCellDataList);
}

void CounselorUpgradeController::CreatCellList() {
    GameDataUtils.CounselorCellDataList = InitCounselorUpgradeCellInfoTempList();
}

std::vector<CounselorCellData> CounselorUpgradeController::InitCounselorUpgradeCellInfoTempList() {
    std::vector<CounselorCellData> rows;
    for (int line = 0; line < kLineCount; ++line) {
        rows.push_back(UpdateCell(line, GameDataUtils.m_ProductionLineCounselorCostDataList.at(line)));
    }
    return rows;
}

CounselorCellData CounselorUpgradeController::UpdateCell(int line, const std::vector<CounselorCostData>& levels) {
    const int level = GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(line);
    CounselorCellData cell{
        .ID = line,
        .ProductionNameStr = LineLooks::Name(line),
        .CurrentMulNum = level == 0 ? 1 : levels.at(level - 1).multipleNum,
        .TicketsCost = levels.at(GameController::IsMaxCounselorLevel(line) ? level - 1 : level).ticketsCost,
        .IconSp = UpgradeTargets::Icon(line),
    };
    for (const CounselorCostData& each : levels) cell.LevelMultipleNum.push_back(each.multipleNum);
    return cell;
}
