/*
 * Runs the wait between flying bonuses and works out what one is worth. ResetUFOTime opens the
 * cycle once; a count every second then ends in LaunchUfo, which stops the count and announces the
 * flight. The cycle stands still until InitUfoTime is called at the flight's end. UFOApper
 * launches without waiting, through the same LaunchUfo.
 */
#include "engine/core/Random.h"
#include "framework/events/CEventMonitor.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

constexpr char kCountdownKey[] = "ChountRandomUFOShowTime";
/// The skill of the roof's profit manager multiplies the reward.
constexpr size_t kBonusSkill = 10;
/// The underground starts poor, so its flying bonus assumes at least this income.
constexpr int kLeastUndergroundIncome = 100;

bool HasEarnedUfo() { return GameDataUtils.m_NewPlayerGuideData.UnlockLine6 || GameDataUtils.m_ReSetCount > 0; }

}  // namespace

const UFOSolotData& MapRoot::UfoConfig() {
    return GameDataUtils.m_UFOSolotData.at(static_cast<size_t>(GameDataUtils.worldType));
}

void MapRoot::ResetUFOTime() {
    if (isAlreadyOpenUfo || !(HasEarnedUfo() || GameController::CurrentWorldIsNewWorld())) return;
    isAlreadyOpenUfo = true;
    InitUfoTime();
}

void MapRoot::InitUfoTime() {
    ufoIsApper = false;
    if (isAlreadyOpenUfo) ChountRandomUFOShowTime();
}

void MapRoot::ChountRandomUFOShowTime() {
    // Underground the wait stands still, but the tick is still rescheduled, so it resumes where it
    // stopped.
    if (!Game().IsInUnderground()) {
        if (currentUFOCountTime <= 0) {
            if (LaunchUfo()) return;
            // Without a positive reward nothing was launched, so a whole new wait begins.
            currentUFOCountTime = ufoShowTime;
        }
        currentUFOCountTime -= 1;
    }
    Scheduler().Restart({this, &MapRoot::ChountRandomUFOShowTime}, 1, kCountdownKey);
}

void MapRoot::UFOApper() {
    if (HasEarnedUfo() && !ufoIsApper) LaunchUfo();
}

bool MapRoot::LaunchUfo() {
    const BigInteger reward = CaculateUFOReward(getRandomRewardTime());
    if (reward <= 0) return false;
    Scheduler().UnScheduleAll(kCountdownKey);
    currentUFOCountTime = ufoShowTime;
    ufoIsApper = true;
    Events::DisPatchEvent("UIFixedUIMainOpenUfoItem", {.UfoReward = reward});
    return true;
}

void MapRoot::RebirthResetUfoData() {
    // Set before the event, because a flight that closes on it calls InitUfoTime, which counts
    // from this value at once.
    currentUFOCountTime = ufoShowTime;
    Events::DisPatchEvent("DestorySelfUfo");
}

int MapRoot::getRandomRewardTime() {
    return Truncate(Random::Range(UfoConfig().ufoRewardMin, UfoConfig().ufoRewardMax));
}

BigInteger MapRoot::CaculateUFOReward(int rewardTime) {
    BigInteger income = IncomePerSecond(false);
    if (GameDataUtils.IsUnderground() && income < kLeastUndergroundIncome) {
        income = kLeastUndergroundIncome;
    }
    BigInteger reward = income * rewardTime;
    if (kBonusSkill < static_cast<size_t>(SkillCount()) &&
        GameDataUtils.VipSkillDataList[kBonusSkill].CurrentState == VipSkillState::Active) {
        // The factor loses its fraction: a SkillValue of 2.5 doubles the reward. The underground
        // minimum is already in it, so an income of 40 over 30 seconds gives 3000, then 6000.
        reward *= Truncate(GameDataUtils.VIPSkillInfoList[kBonusSkill].SkillValue);
    }
    return WithoutAdsBuff(reward);
}
