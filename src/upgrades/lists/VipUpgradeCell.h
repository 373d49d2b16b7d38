#pragma once

#include "state/records/UpgradeRecords.h"
#include "upgrades/lists/PricedCell.h"

/// A manager for hire. Attributes: normalBackground, and autoBackground for one who runs a line.
class VipUpgradeCell : public PricedCell<VipUpgradeCellInfo> {
public:
    void UpdateContent(const VipUpgradeCellInfo& item) override;

    void Load(Properties& properties) override;
    void Awake() override;

private:
    bool CanPay(const BigInteger& price) const override { return GameController::EnoughMoney(price); }
    void BuyVipItem() const;

    Sprite m_NormalBackground;
    Sprite m_AutoBackground;
    /// The row of the manager table.
    int index = 0;
};
