/*
 * Turns an endless cell index into one of the offered pages and shows it.
 */
#include "social/shop/BannerScrollViewCell.h"

#include "events/promotions/UIActivityItem.h"
#include "game/controller/GameController.h"

REGISTER_COMPONENT(BannerScrollViewCell);

void BannerScrollViewCell::ScrollCellIndex(int index) {
    currentIndex = index;
    // The list may fill a cell before the carousel has handed it any pages.
    if (!m_Pages) m_Pages = Game().SetBannerBoolArray();
    m_Node->SetName("Cell " + std::to_string(index));
    std::vector<int> offered;
    for (int page = 0; page < std::ssize(*m_Pages); ++page) {
        if ((*m_Pages)[page]) offered.push_back(page);
    }
    // With pages 0 and 2 offered, cells 0, 1 and 2 show 0, 2 and 0, and cell -1 shows 2. The check
    // avoids a modulo by zero.
    if (!offered.empty()) Find<UIActivityItem>("Image")->ShowPage(offered[std::abs(index) % offered.size()]);
}

void BannerScrollViewCell::InitCellContent(const BannerPages& pages) {
    m_Pages = pages;
    ScrollCellIndex(currentIndex);
}
