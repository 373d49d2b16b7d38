#pragma once

#include "engine/scene/Component.h"

/// The three pages of a cell of the shop's banner: the starter pack, the ticket exchange and the gift of a building.
class UIActivityItem : public Component {
public:
    void Awake() override;

    /// Shows page 0, 1 or 2.
    void ShowPage(int openNum) const;
    /// Shows the income that the starter pack is worth now.
    void UpdataBannerMoneyText() const;

    /// What a tap on each page does. The first and the last are given once.
    static void ClickPage1();
    static void ClickPage2();
    static void ClickPage3();
};
