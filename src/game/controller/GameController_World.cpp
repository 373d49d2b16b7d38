/*
 * Small queries on the current world, the production lines and the counselor levels held in
 * GameDataUtils, and one counter for guide steps. A line or guide must already have its entry,
 * because `at` does not create one.
 */
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

bool GameController::IsOneWorld() { return GameDataUtils.CurrentWorld == 0; }

bool GameController::CurrentWorldIsNewWorld() { return !GameDataUtils.IsMainWorld(); }

ProductionData GameController::GetProductionData(int line) { return GameDataUtils.m_ProductionData.at(line); }

int GameController::GetNextMilestoneTargetLevel(int line) {
    const ProductionData& data = GameDataUtils.m_ProductionData.at(line);
    // The levels still to gain, not the target itself: a target of 50 at a total level of 30 gives
    // 20.
    return data.MilestoneTargetLevel - data.TotalLevel();
}

bool GameController::IsMaxCounselorLevel(int line) {
    constexpr int kMaxCounselorLevel = 4;
    return GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(line) >= kMaxCounselorLevel;
}

void GameController::AddNewPlayerGuideDicStepIndex(const std::string& guide) {
    ++GameDataUtils.NewPlayerGuideDic.at(guide).StepIndex;
}
