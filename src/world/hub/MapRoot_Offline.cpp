/*
 * Applies a stretch of elapsed time to the game and puts a value on income. Buffs, skills,
 * cooldowns and the gift bag are shortened, lines are run as if unattended, and booster rewards
 * are estimated from income per second. Reckoning offline money also moves the lines' cycles on,
 * so it must be done once per absence; the sum is returned, not credited here.
 */
#include "framework/events/CEventMonitor.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

/// Rewards are reckoned without the video buff by dividing by its usual factor, even during a promotion.
constexpr int kAdsBuffDivisor = 3;

/// The cycle that was running is not paid, and the time after the last whole one is dropped.
int64_t WholeCycles(const ProductionData& line, int64_t seconds, float cycleLeft) {
    // With an OutTime of 10, 95 seconds and 4.5 left, the time is 95 - 4 = 91; the remainder of 1
    // is dropped and 9 cycles are paid.
    const float time = static_cast<float>(seconds) - std::trunc(cycleLeft);
    return Truncate<int64_t>(std::abs((time - std::fmod(time, line.OutTime)) / line.OutTime));
}

/// Moves a line's cycle on, and gives the number of payouts.
int64_t RunUnattended(ProductionData& line, int64_t seconds) {
    const bool isTapped = line.IsClicking && line.CurrentOutTiem > 0;
    if (!line.Active || !(line.Auto || isTapped)) return 0;

    // Read before CurrentOutTiem changes, because WholeCycles needs the old value.
    const float cycleLeft = line.OutTime - line.CurrentOutTiem;
    const bool completes = static_cast<float>(seconds) > cycleLeft;
    line.CurrentOutTiem = completes ? 0 : line.CurrentOutTiem + static_cast<float>(seconds);
    if (line.Auto) return WholeCycles(line, seconds, cycleLeft);
    // Without a manager a finished line drops its tap and so pays once at most, however long the
    // absence.
    line.IsClicking = !completes;
    return completes ? 1 : 0;
}

}  // namespace

void MapRoot::ReduceAllBuffTime(int64_t seconds, int64_t sharedSeconds) {
    // Cleared even when the method returns early, so the exemption lasts for one call only.
    const bool sparesAdsBuff = std::exchange(GameDataUtils.hasChangeScenes, false);
    if (seconds <= 0) return;
    if (sharedSeconds > 0) {
        const float sharedTime = static_cast<float>(sharedSeconds);
        for (int line = 0; line < kLineCount; ++line) {
            for (const std::string& recordId : GameState::BuffNameStr) {
                if (sparesAdsBuff && recordId == "ADSBuffProfit") continue;
                if (AgeBuff(recordId, line, sharedTime)) ShowBuffIcon(line, recordId, true);
            }
        }
        AgeVideoCooldowns(sharedSeconds);
    }
    // Skills age by the full seconds, the buffs and cooldowns above by the shared ones.
    for (int skill = 0; skill < SkillCount(); ++skill) ReduceVipSkillTime(skill, static_cast<float>(seconds));
}

void MapRoot::AgeVideoCooldowns(int64_t seconds) {
    for (int GameState::*cooldownLeft : {&GameState::propsAdsCD, &GameState::CurrentAdsBuyTimeJumpCD}) {
        int& cooldown = GameDataUtils.*cooldownLeft;
        // -1 marks a cooldown as over: 30 less 30 gives 0, less 31 gives -1. Comparing first also
        // means the narrowing cast only sees values that fit.
        cooldown = seconds > cooldown ? -1 : cooldown - static_cast<int>(seconds);
    }
}

BigInteger MapRoot::CaculateOfflineMoney(int64_t seconds) {
    BigInteger earned;
    if (seconds <= 0) return earned;
    for (ProductionData& line : GameDataUtils.m_ProductionData) earned += line.Price * RunUnattended(line, seconds);
    Events::DisPatchEvent("SetLateSaveProductionOutTime");
    return earned;
}

// Not clamped, so the remaining time may go below zero.
void MapRoot::ReduceGiftBagTime(int64_t seconds) {
    if (seconds > 0) GameDataUtils.currentGiftBagTime -= static_cast<float>(seconds);
}

BigInteger MapRoot::CaculateBoosterReward(int seconds) { return WithoutAdsBuff(IncomePerSecond(true) * seconds); }

BigInteger MapRoot::IncomePerSecond(bool alwaysFirstLine) {
    BigInteger income;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        if (!line.Active && !(alwaysFirstLine && line.ID == 0)) continue;
        const int64_t milliseconds = Truncate<int64_t>(line.OutTime * 1000);
        // Multiplying before dividing keeps short cycles exact: a price of 10 every 0.25 seconds
        // gives 10 * 1000 / 250 = 40. Cycles under a millisecond are skipped, since they would
        // divide by zero.
        if (milliseconds > 0) income += line.Price * 1000 / milliseconds;
    }
    return income;
}

BigInteger MapRoot::WithoutAdsBuff(const BigInteger& reward) {
    return AdsBuffSeconds() > 0 ? reward / kAdsBuffDivisor : reward;
}
