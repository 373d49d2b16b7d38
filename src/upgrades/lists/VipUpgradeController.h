#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/UpgradeRecords.h"

/// The list of the next managers for hire.
class VipUpgradeController : public BaseController<VipUpgradeCellInfo> {
public:
    void InitCellData();
    /// For a rebirth: every manager is for hire again.
    void ResetVipUpgradeDataInfoList();

    void Awake() override;

private:
    void InitVipCellInfoTempList();
    void UpdateVipCellList();

    /// Every row of the table, as it would be shown.
    std::vector<VipUpgradeCellInfo> tempList;
};
