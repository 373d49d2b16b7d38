/*
 * Makes a card for each line in Awake and refreshes them all, with the world's total, in
 * OpenUpdatePanelInfo. Awake ends with that refresh, so the tab starts out filled, but later
 * progress shows only after another call.
 */
#include "production/views/milestones/UIMilestonePanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "production/views/milestones/AllMilestoneItem.h"
#include "production/views/milestones/MilestoneViewItem.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMilestonePanel);

namespace {

/// The milestones reached, counted by their flags: a rebirth for diamonds keeps the lines and their milestones, though
/// it starts the era's count again.
int CompleteMilestones() {
    int complete = 0;
    for (const std::vector<DispersionMilestoneData>& group : GameDataUtils.m_MilestoneData) {
        for (const DispersionMilestoneData& page : group) {
            // Tests each flag by itself, so a complete milestone behind an open one still counts,
            // whereas MilestoneStanding stops at the first open one.
            complete += static_cast<int>(std::ranges::count_if(page.ViewData, &MilestoneData::Complete));
        }
    }
    return complete;
}

}  // namespace

void UIMilestonePanel::Awake() {
    m_AllMilestoneItem = Find<AllMilestoneItem>("AllMilestoneItem");
    const Prefab card =
        Prefab::Load(fmt::format("Prefabs/UI/Item/World_{}/MilestoneViewItem", GameDataUtils.CurrentWorld));
    for (int line = 0; line < kLineCount; ++line) {
        ViewItemList.push_back(card.Instantiate<MilestoneViewItem>(Find("MilestoneViewLayOut")));
        ViewItemList.back()->ID = line;
    }
    OpenUpdatePanelInfo();
}

void UIMilestonePanel::OpenUpdatePanelInfo() {
    m_AllMilestoneItem->UpdateItemData();
    for (const auto& card : ViewItemList) card->UpdateViewItemInfo();

    // The total is the sum over the world's groups: with counts of 20, 20 and 10, and 7 reached,
    // the text is "7/50".
    const auto& counts = GameState::ProductionMilestoneCount.at(GameDataUtils.CurrentWorld);
    Find<Text>("MilestoneTargetBackGroup/MilestoneTargetText")
        ->SetText(fmt::format("{}/{}", CompleteMilestones(), std::accumulate(counts.begin(), counts.end(), 0)));
}

std::vector<Ref<Node>> UIMilestonePanel::ViewItemRectList() const {
    // The index equals the line only while the layout holds nothing but the cards, in the order
    // Awake added them.
    std::vector<Ref<Node>> cards = Find("MilestoneViewLayOut")->Children();
    cards.push_back(m_AllMilestoneItem->GetNode());
    return cards;
}
