/*
 * Hands a group's pages to the list and spreads each page over the tiles of a row.
 */
#include "production/views/milestones/UIMilestoneViewController.h"

#include <fmt/core.h>

#include "framework/widgets/ViewCtrlItem.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMilestoneViewController);
REGISTER_COMPONENT(UIMilestoneViewCtrlItem);

void UIMilestoneViewController::UpdateMilestoneViewCellData(int ProductionID) {
    // Back to the top first, so that a group does not open where the last one was left.
    UpdateScrolledPos({});
    UpdateScrolledPosToTOP();
    SetCellDataNotCreate(GameDataUtils.m_MilestoneData.at(ProductionID));
}

void UIMilestoneViewCtrlItem::UpdateContent(const DispersionMilestoneData& page) {
    constexpr int kPageSize = DispersionMilestoneData::kPageSize;
    for (int slot = 0; slot < kPageSize; ++slot) {
        const auto tile = Find<ViewCtrlItem>(fmt::format("ViewCtrlItem_{}", slot));
        if (slot < std::ssize(page.ViewData)) {
            // Numbers run on through the pages: page 2, slot 1 is 2 * 4 + 1 + 1 = 10.
            tile->UpdateItemData(page.ViewData[slot], page.ID * kPageSize + slot + 1);
            tile->ShowItem();
        } else {
            tile->HideItem();
        }
    }
}
