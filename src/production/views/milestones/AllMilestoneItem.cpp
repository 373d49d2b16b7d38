/*
 * Fills the card of the shared milestones from a MilestoneStanding taken anew on each update, so
 * nothing here can go stale between calls. The first milestone not yet complete sets the texts and
 * decides which icons are dark. When none is left, the tag and the closing texts appear and every
 * icon is lit.
 */
#include "production/views/milestones/AllMilestoneItem.h"

#include <fmt/core.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/controller/GameController.h"
#include "production/views/LineLooks.h"
#include "production/views/milestones/MilestoneStanding.h"

REGISTER_COMPONENT(AllMilestoneItem);

namespace {

constexpr Color kLagging{0, 0, 0, 0.5f};

std::string UnitText(std::string_view key) { return GameDataUtils.GetUnitLanguageStr(key); }

}  // namespace

void AllMilestoneItem::Awake() {
    Get<Button>()->OnClick([] { Game().OpenMilestoneViewPanel(MilestoneStanding::kAllLinesGroup); });
}

void AllMilestoneItem::UpdateItemData() {
    // The standing is a temporary, but `next` points into the lists of GameDataUtils and so
    // outlives it.
    const auto [reached, next] = MilestoneStanding(MilestoneStanding::kAllLinesGroup);
    Find<Text>("MilestoneIcon/CompleteBackGroup/CompleteText")->SetText(std::to_string(reached));
    Find("MaxTag")->SetActive(!next);
    Find<Text>("TargetText")
        ->SetText(next ? UnitText("AllMilestoneTipsStart") + std::to_string(next->UnLockLevel) +
                             UnitText("AllMilestoneTipsEnd")
                       : UnitText("Amazing"));
    Find<Text>("EffectText")
        ->SetText(next ? UnitText("AllProduction") + " " + LineLooks::Bonus(*next)
                       : UnitText("CompleteAllMilestiones"));

    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        const auto icon = Find<Image>(fmt::format("ProductionIconLayOut/ProducitonIcon_{}", line.ID));
        icon->SetSprite(GameController::LoadProductionIcon(line.ID));
        // The colour is set either way, so a line that catches up loses its tint. With the next
        // milestone at 50, a line at 49 is dark and one at 50 is not.
        icon->SetColor(next && line.TotalLevel() < next->UnLockLevel ? kLagging : Color());
    }
}
