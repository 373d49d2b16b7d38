/*
 * Turns a line's index or records into what the views show, and keeps no state of its own.
 */
#include "production/views/LineLooks.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace LineLooks {

std::string Name(int line) {
    const int world = GameController::ChangedToZero(GameDataUtils.worldType);
    return GameDataUtils.GetUnitLanguageStr(fmt::format("props_{}_{}", world, line + 1), LanugageChunk::propsStr);
}

void ShowIcon(const Ref<Image>& image, int line, float scale) {
    image->SetSprite(GameController::LoadProductionIcon(line));
    // Must follow SetSprite, as the native size is that of the current sprite.
    image->SetNativeSize();
    image->GetNode()->SetScale(scale);
}

float MilestoneProgress(const ProductionData& line) {
    const int ahead = line.MilestoneTargetLevel - line.TotalLevel();
    // Also keeps the division below from a zero distance. At level 30, with the target 50 and a
    // distance of 40, 20 levels are ahead and the result is 1 - 20/40 = 0.5.
    if (ahead <= 0 || line.MilestoneTargetDistance <= 0) return 1;
    return 1 - static_cast<float>(ahead) / static_cast<float>(line.MilestoneTargetDistance);
}

std::string Bonus(const MilestoneData& milestone) {
    return GameDataUtils.GetUnitLanguageStr(milestone.BuffType) + " X" + Strings::FromDouble(milestone.BuffPower);
}

}  // namespace LineLooks
