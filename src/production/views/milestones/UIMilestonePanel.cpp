#include "production/views/milestones/UIMilestonePanel.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "production/views/milestones/AllMilestoneItem.h"
#include "production/views/milestones/MilestoneViewItem.h"
#include "state/GameDataUtils.h"

REGISTER_COMPONENT(UIMilestonePanel);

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

    const auto& counts = GameState::ProductionMilestoneCount.at(GameDataUtils.CurrentWorld);
    Find<Text>("MilestoneTargetBackGroup/MilestoneTargetText")
        ->SetText(fmt::format("{}/{}", GameDataUtils.m_CurrentMilestoneCount,
                              std::accumulate(counts.begin(), counts.end(), 0)));
}

std::vector<Ref<Node>> UIMilestonePanel::ViewItemRectList() const {
    std::vector<Ref<Node>> cards = Find("MilestoneViewLayOut")->Children();
    cards.push_back(m_AllMilestoneItem->GetNode());
    return cards;
}
