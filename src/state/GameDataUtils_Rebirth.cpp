/*
 * Converts earnings into fame and returns a world to its starting state. ReSetEraUserData and
 * ReSetDataForActivity both go through ClearEra and ResetViews; the second also zeroes
 * m_LifetimeEarnings, from which GetNextPrestige works out fame. Separate methods restore the
 * production lines and the milestones, and the rest condense line levels or an amount into one
 * number.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "platform/sdk/SDKSupervisor.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int64_t Tten15 = 1'000'000'000'000'000;
constexpr int kFamePerRoot = 150;

/// All the fame that these earnings are worth. From 10^15 on they count in whole steps of it, so the result
/// dips a little there.
BigInteger FameFor(const BigInteger& earnings) {
    if (earnings >= Tten15) return kFamePerRoot * GameState::Sqrt(earnings / Tten15 * 1000);
    // Below 10^15 the amount fits an int64_t. Earnings of 10^12 are a share of 0.001, so the root
    // is 1 and the fame 150.
    const float share = static_cast<float>(earnings.ToInt64()) / static_cast<float>(Tten15);
    return Truncate(std::sqrt(share * 1000) * kFamePerRoot);
}

void ClearEra(GameState& state) {
    GameController::SubMoney(BigInteger(state.m_CurrentMoney));
    state.m_CurrentEraMoney = 0;
    state.m_CurrentMilestoneCount = 0;
}

void ResetViews(bool dontReset) {
    Events::DisPatchEvent("CleanMenuState");
    if (!dontReset) Game().RebirthResetDataNormal();
}

}  // namespace

BigInteger GameState::GetNextPrestige() const {
    // FameFor gives a running total, so the fame already counted in both fields comes off: a total
    // of 150 with 100 and 20 leaves 30.
    return FameFor(m_LifetimeEarnings) - m_UseEndPrestige - m_CurrentPrestige;
}

void GameState::ReSetEraUserData(bool dontReset) {
    Log::Info("重置环节数据");
    GameController::ActivityDesignData_Statistics("event_firstReset");
    ClearEra(*this);

    // The finished level is reported before the count moves on: from 1, this ends "reset1", starts
    // "reset2" and then sends newPlayer_reset2_success.
    SDKSupervisor::LevelFinished(fmt::format("reset{}", m_ReSetCount));
    ++m_ReSetCount;
    SDKSupervisor::LevelStarted(fmt::format("reset{}", m_ReSetCount));
    if (m_ReSetCount == 2 || m_ReSetCount == 3) {
        GameController::GAEvent(fmt::format("newPlayer_reset{}_success", m_ReSetCount));
    }
    ResetViews(dontReset);
}

void GameState::ReSetDataForActivity(bool dontReset) {
    ClearEra(*this);
    Log::Info("ReSetDataForActivity m_LifetimeEarnings");
    m_LifetimeEarnings = 0;
    ResetViews(dontReset);
}

// One index runs through three tables, so each line needs its entry in m_WorldProductionData and a
// milestone group that is not empty, because front() is read.
void GameState::ReSetProductionData() {
    for (int id = 0; id < std::ssize(m_ProductionData); ++id) {
        const WorldProductionData& start = m_WorldProductionData[id];
        // The running cycle and the speed conversion stay as they are.
        ProductionData& line = m_ProductionData[id];
        line.Level = start.Level;
        line.ExtraLevel = start.ExtraLevel;
        // The first step starts from level 0, so its length equals its target: a first milestone
        // at 25 sets both to 25.
        line.MilestoneTargetLevel = line.MilestoneTargetDistance = m_WorldMilestoneData[id].front().UnLockLevel;
        line.MilestoneMax = start.Milestone;
        line.Milestone = 0;
        line.FloorIndex = start.FloorIndex;
        line.Active = start.Active;
        line.Auto = start.Auto;
        line.IsSpeedMax = false;
        line.OutTime = start.OutTime;
        line.TargetLevel = 1;
        line.StartPrice = line.MathfPrice = line.Price = start.Price;
        line.StartCost = line.MathfCost = line.RealCost = line.Cost = start.Cost;
        Events::DisPatchEvent("UpdateCurrentMilestonLightPoint", {.ProductionID = id});
    }
}

void GameState::ReSetMilestoneData() {
    for (auto& group : m_WorldMilestoneData) {
        for (MilestoneData& milestone : group) milestone.Complete = false;
    }
    m_MilestoneAllComplete.assign(m_MilestoneAllComplete.size(), false);
    // The pages hold copies, so they are rebuilt after the flags are cleared; built earlier, they
    // would still show Complete.
    BuildMilestonePages();
}

void GameState::BuildMilestonePages() {
    m_MilestoneData.clear();
    for (const auto& group : m_WorldMilestoneData) {
        auto& pages = m_MilestoneData.emplace_back();
        for (size_t i = 0; i < group.size(); ++i) {
            // Ten milestones make pages 0, 1 and 2 with 4, 4 and 2 entries.
            if (i % DispersionMilestoneData::kPageSize == 0) pages.push_back({static_cast<int>(pages.size()), {}});
            pages.back().ViewData.push_back(group[i]);
        }
    }
}

int64_t GameState::GetALLProductionTotalLevel() const {
    int64_t sum = 0;
    for (const ProductionData& line : m_ProductionData) sum += line.TotalLevel();
    return sum;
}

int GameState::GetProductionTotalLevel() const { return Truncate(static_cast<double>(GetALLProductionTotalLevel())); }

int GameState::GetAllProductionMinLevel() const {
    // Locked lines count too, since Active is not checked.
    const auto lowest = std::min_element(m_ProductionData.begin(), m_ProductionData.end(),
                                         [](const auto& a, const auto& b) { return a.TotalLevel() < b.TotalLevel(); });
    return lowest == m_ProductionData.end() ? 0 : lowest->TotalLevel();
}

// The leaderboards expect this form: the exponent in the millions, and below it the number in thousandths.
int64_t GameState::GetRichFraction(const BigInteger& numb) const {
    const MoneyTextPair text = GetTillholdMoneyModeArray(numb, false, true);
    const float number = Strings::ParseFloat(Strings::Replace(text.number, ",", "")).value_or(0);
    // Skips the unit's first character; substr(1) would throw on an empty unit.
    const int64_t exponent = text.unit.empty() ? 0 : Strings::ParseLong(text.unit.substr(1)).value_or(0);
    // A number of 1.5 with exponent 15 gives 15,001,500. The exponent decides the order as long as
    // the number is below 1000.
    return exponent * 1'000'000 + Truncate<int64_t>(number * 1000);
}
