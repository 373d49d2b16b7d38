/*
 * Adds points to the saved multiplier and derives the production skin and the lines' profit from
 * the new total.
 */
#include "rewards/boosters/PermanentMultiplier.h"

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr int kNeutral = 1;
constexpr int kPointsPerSkin = 3;
constexpr int kSkinCount = GameController::ButtonSkinName.size();

}  // namespace

void PermanentMultiplier::Grant(int points) {
    int& total = GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum;
    // A stored 1 counts as nothing: 1 plus 5 points gives 5, and another 5 gives 10.
    total = (total == kNeutral ? 0 : total) + points;
    // Integer division moves on one skin per three points, and the remainder wraps round after the
    // last skin.
    GameDataUtils.m_ProductionSkinIndex = total / kPointsPerSkin % kSkinCount;
    Game().ChangeProductionSkin();
    MapRoot::AddProfitMulAllLine(total);
}

int PermanentMultiplier::Total() {
    const int fromPass = GameDataUtils.CurrentWorld == 0 ? GameDataUtils.battlePassMultiple : 0;
    return GameDataUtils.m_BoosterSaveData.AllBoosterMultiplyNum + fromPass;
}
