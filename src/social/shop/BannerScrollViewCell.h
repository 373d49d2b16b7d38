#pragma once

#include <array>
#include <optional>

#include "engine/ui/LoopList.h"

/// Which pages the banner offers: the starter pack, the exchange and the new building.
using BannerPages = std::array<bool, 3>;

/// A cell of the banner carousel. The offered pages repeat from cell 0 on, and are mirrored to the left of it.
class BannerScrollViewCell : public LoopCell {
public:
    void ScrollCellIndex(int index) override;
    /// Fills the cell again, for other pages.
    void InitCellContent(const BannerPages& pages);

private:
    int currentIndex = 0;
    std::optional<BannerPages> m_Pages;
};
