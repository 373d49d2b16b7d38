#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/UpgradeRecords.h"

/// The list of the lines, each with its counselors.
class CounselorUpgradeController : public BaseController<CounselorCellData> {
public:
    void InitCellData();
    /// Describes the lines afresh in GameDataUtils.CounselorCellDataList, without showing them.
    static void CreatCellList();
    static CounselorCellData UpdateCell(int line, const std::vector<CounselorCostData>& levels);

    void Awake() override;

private:
    static std::vector<CounselorCellData> InitCounselorUpgradeCellInfoTempList();
};
