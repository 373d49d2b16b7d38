#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/UpgradeRecords.h"

/// The list of the next fame upgrades for sale.
class FameUpgradeController : public BaseController<FameUpgradeCellInfo> {
public:
    void InitCellData();
    /// For a rebirth: every upgrade is for sale again.
    void ResetFameUpgradeViewCellInfoList();

    void Awake() override;

private:
    void UpdateCellList();

    /// Every row of the table, as it would be shown.
    std::vector<FameUpgradeCellInfo> tempList;
};
