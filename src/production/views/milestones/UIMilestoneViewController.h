#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/ProductionRecords.h"

/// The list of the milestone dialog, a page of four to a row.
class UIMilestoneViewController : public BaseController<DispersionMilestoneData> {
public:
    /// Shows a group of milestones from its first.
    void UpdateMilestoneViewCellData(int ProductionID);
};

/// One of its rows: the tiles "ViewCtrlItem_0" to "ViewCtrlItem_3".
class UIMilestoneViewCtrlItem : public BaseCell<DispersionMilestoneData> {
public:
    void UpdateContent(const DispersionMilestoneData& page) override;
};
