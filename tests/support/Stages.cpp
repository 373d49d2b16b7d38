/*
 * Builds ready-made progress by writing straight into GameDataUtils. A stage name picks a recipe,
 * which combines small steps for guides, lines, earnings and fame and then sets the balances. The
 * late recipe runs the mid one first and then extends or overwrites it, so the order of calls
 * matters. Balances and fame are assigned, not added, so the last call wins. Nothing is cleared
 * beforehand.
 */
#include "support/Stages.h"

#include <stdexcept>

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace Stages {
namespace {

/// The step at which each guide is over, by GuideType.
constexpr std::array<int, 16> kFinalSteps{5, 3, 3, 2, 5, 2, 5, 1, 5, 1, 2, 5, 3, 2, 1, 1};

void Finish(std::initializer_list<GuideType> guides) {
    for (const GuideType guide : guides) {
        // The guide's enum value is its index in the table, so value 4 gets step 5. A value past
        // the end throws std::out_of_range.
        GameDataUtils.GuideProgress(guide).StepIndex = kFinalSteps.at(static_cast<size_t>(guide));
    }
}

void HaveEarned(int exponent) {
    GameDataUtils.m_LifetimeEarnings = BigInteger::Pow(10, exponent);
    GameDataUtils.m_TotalMoney = GameDataUtils.m_AllWorldTotalMoney = GameDataUtils.m_LifetimeEarnings;
    GameController::UnLockTower();
    // Set after UnLockTower(), so the stage starts at tower 0 whatever that call selects.
    GameDataUtils.m_CurrentTowerIndex = 0;
    // No share prompt is left waiting.
    for (auto& [name, isStillToCome] : GameDataUtils.isFirstReachDict) {
        if (name != "isFirstSetDefaultName") isStillToCome = 0;
    }
    GameDataUtils.isFirstReachLine5 = 0;
}

void HaveFame(int held, int extra) {
    GameDataUtils.m_CurrentPrestige = held;
    GameDataUtils.m_ExtraPrestige = extra;
    GameDataUtils.m_PrestigeConversionProfitMul = 20;
    // Comes after both fame fields are set. With a total prestige of 100'000, each line gets
    // 1'000'000 + 100'000 * 20 = 3'000'000.
    GameDataUtils.m_AllMulDic["PrestigeProfit"].assign(kLineCount, 1'000'000 + GameController::TotalPrestige() * 20);
}

void Started() {
    Finish({GuideType::normal});
    OpenLines(1, 2, false);
}

void Mid() {
    using enum GuideType;
    Finish({normal, milestone, vip, booster, rebirth, turntable});
    NewPlayerGuideData& unlocked = GameDataUtils.m_NewPlayerGuideData;
    unlocked.FirstLineLevelPass = unlocked.UnlockVip = unlocked.UnlockDiamond = true;
    unlocked.UnlockLine4 = unlocked.UnlockLine5 = unlocked.UnlockLine6 = unlocked.UnlockLine7 = true;
    OpenLines(4, 10, true);
    HaveEarned(14);
    GameDataUtils.m_ReSetCount = 1;
    HaveFame(0, 100'000);
    // Spendable money is set apart from the earnings: 50 million in hand against 10^14 earned.
    GameDataUtils.m_CurrentMoney = 50'000'000;
    GameDataUtils.m_CurrentDiamondNum = 50;
}

void Late() {
    Mid();
    FinishAllGuides();
    UnlockAllFeatures();
    // Lines that Mid() opened get the same level 10 again, and the rest join them.
    OpenLines(kLineCount, 10, true);
    HaveEarned(21);
    GameDataUtils.m_ReSetCount = 3;
    HaveFame(1'000'000, 100'000);
    GameDataUtils.m_CurrentMoney = BigInteger::Pow(10, 15);
    GameDataUtils.m_CurrentDiamondNum = 500;
    GameDataUtils.m_CurrentGoldTicket = 200;
}

}  // namespace

void Reach(std::string_view stage) {
    if (stage == "started") return Started();
    if (stage == "mid") return Mid();
    if (stage == "late") return Late();
    throw std::runtime_error("there is no save named " + std::string(stage));
}

void OpenLines(int count, int level, bool managed) {
    for (int line = 0; line < count; ++line) {
        ProductionData& data = GameDataUtils.m_ProductionData.at(line);
        data.Active = true;
        data.Level = level;
        data.Auto = managed;
        // Without a manager the purchase lists stay as they are; only Auto is cleared.
        if (!managed) continue;
        // A line's first manager upgrade is the one that runs it.
        const auto& upgrades = GameDataUtils.VipUpgradeDataInfoList;
        const auto hire = std::ranges::find(upgrades, line, &VipUpgradeData::vipTargetProductID);
        PlayerUpgradeData& bought = GameDataUtils.PlayerUpgradeData;
        // The upgrade's row in the table is also its index here, while the two lists below are
        // indexed by line, shifted by kTargetOffset.
        bought.HadBoughtVipUpgrade.at(hire - upgrades.begin()) = true;
        bought.VipCurrentLevel.at(line + PlayerUpgradeData::kTargetOffset) = 1;
        bought.VipIsFirsShowList.at(line + PlayerUpgradeData::kTargetOffset) = true;
    }
}

void FinishAllGuides() {
    for (size_t guide = 0; guide < kFinalSteps.size(); ++guide) Finish({static_cast<GuideType>(guide)});
}

void UnlockAllFeatures() {
    // Replaces the whole struct, so a flag that is not named here falls back to its default, even
    // if Mid() had set it.
    GameDataUtils.m_NewPlayerGuideData = {.FirstLineLevelPass = true,
                                          .UnlockLine4 = true,
                                          .UnlockLine5 = true,
                                          .UnlockLine6 = true,
                                          .UnlockLine7 = true,
                                          .UnlockLine10 = true,
                                          .UnlockCounselor = true,
                                          .UnlockChest = true,
                                          .UnlockVip = true,
                                          .UnlockDiamond = true,
                                          .UnlockMap2 = true};
    GameDataUtils.isOpenTheTimeMachine = true;
}

}  // namespace Stages
