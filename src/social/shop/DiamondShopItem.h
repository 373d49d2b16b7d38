#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A pack in the diamond shop's list.
class DiamondShopItem : public Component {
public:
    /// `row` is the row of the shop's table that it sells.
    void Init(int row);
    void InitText(int position) const;
    /// With `active`, strikes the usual price out and shows `showCost` beside it. Call InitText first.
    void ShowDiscount(const std::string& showCost, bool showTag, bool active);
    void BuyDiamondItem() const;

private:
    int m_Row = 0;
    bool eventActive = false;
};
