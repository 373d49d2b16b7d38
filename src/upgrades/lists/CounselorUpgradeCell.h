#pragma once

#include "framework/lists/BaseController.h"
#include "state/records/UpgradeRecords.h"

/// A line's four counselors, lit as far as they are hired, and the price of the next.
/// Attributes: evenColor and oddColor, the tints of the main world's rows.
class CounselorUpgradeCell : public BaseCell<CounselorCellData> {
public:
    void UpdateContent(const CounselorCellData& item) override;

    void Load(Properties& properties) override;
    void Awake() override;

private:
    void ShowBackground() const;
    void ClickBtnBuyCounselor() const;

    std::array<Color, 2> itemBgColorArray;
    int productionID = 0;
};
