#pragma once

#include "state/records/UpgradeRecords.h"
#include "upgrades/lists/PricedCell.h"

/// An upgrade that fame buys.
class FameUpgradeCell : public PricedCell<FameUpgradeCellInfo> {
public:
    void UpdateContent(const FameUpgradeCellInfo& item) override;

    void Awake() override;

private:
    bool CanPay(const BigInteger& price) const override { return GameController::EnoughPrestige(price); }
    void BuyFameItem() const;

    /// The row of the fame-upgrade table.
    int itemId = 0;
};
