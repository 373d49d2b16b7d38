#pragma once

#include "social/shop/UI_CommonPack_tcfp.h"
#include "state/records/ShopRecords.h"

/// A gift pack that is on offer for a limited time: diamonds, multiplier points and a time jump.
class UI_CommonPack_Mono : public UI_CommonPack_tcfp {
public:
    void Awake() override;
    void OnExitMoveType() override;

    /// An id that the table lacks leaves the pack that was shown last.
    void OpenUpdatePanelInfo(int gitfID);
    /// Grants everything at once, then shows one pop-up after the other and closes.
    void OnBtnBuyClick();
    void ClosePanel() { Close(); }
    void UpdateActivityTime() const;

private:
    void ShowPack() const;

    DiscountPackItemInfo discountPackItemList;
};
