#pragma once

#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "engine/scene/Component.h"
#include "state/records/RewardRecords.h"

class BoosterCell;
struct CEventObj;

/// The booster panel's shop: the permanent multiplier, a row for each offer, and the purchases made with diamonds.
class BoosterShopTab : public Component {
public:
    void Awake() override;

    /// Fills the header and every row.
    void Refresh();
    /// Shows the rows that are on offer.
    void SetQuickRebirthShow() const;
    void ScrollToTop() const;

    /// The money that the time jump being bought will pay.
    const BigInteger& MoneyReward() const { return boosterMoneyReward; }
    /// Completes the purchase that the confirmation dialog asked about.
    void ConfirmBuy();

private:
    void CreatBoosterCell();
    void ShowMultiplier() const;
    void CheckDiscountEvent();

    void BuyBoosterItem(const CEventObj& event);
    /// Offers the diamond shop when the answer is no.
    bool CanAffordPurchase() const;
    void openConfirmBuyBoosterObj() const;
    void EnoughtDiamondConfigRebirthBuy();
    void BuyQuickRebirth();
    void ReportPurchase(const std::string& item) const;

    std::vector<Ref<BoosterCell>> boosterCellsList;
    /// A promotion discounts the rows.
    bool eventActive = false;
    /// The row being bought, with the price that it showed.
    BoosterDataInfo dataInfo;
    BigInteger boosterMoneyReward;
};
