#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/BigInteger.h"
#include "state/StateEnums.h"

struct MilestoneData;

/// The balance simulator: plays ten minutes and then thirty days by fixed rules, and records every line's level.
///
/// It reads the loaded world's milestones, managers and fame upgrades, and changes nothing. The rest of its economy is
/// its own, and simpler than the game's: every line has a manager from the start, income comes in whole steps, and
/// fame follows another curve. tools/balance.cpp runs it.
class PlayerLiveCaculate {
public:
    PlayerLiveCaculate() { ClearData(); }

    /// Plays the whole schedule. Gives a row for each step, with the levels of lines 9 down to 0, each followed by a
    /// comma.
    const std::string& ControllerStart();
    /// Plays `liveTime` steps of `seconds` each.
    void MainLoop(int liveTime, int seconds);
    const std::string& Table() const { return endStr; }

    /// What the lines earn in one step, before fame and the global multiplier.
    BigInteger caculateOutline(int seconds) const;
    void EarnMoney(const BigInteger& amount);
    /// The fame that a rebirth would give now.
    BigInteger MathfNextPrestige() const;
    void SubPrestige(const BigInteger& amount);

    BigInteger currentPrestige;
    BigInteger ExtraPrestige;
    BigInteger UsedPrestige;

private:
    struct Line {
        int PLineLevel = 1;
        int PExcuLineLevel = 0;
        /// The next levels cost this times the powers of the growth.
        BigInteger PLineCost;
        BigInteger PLinePrics;
        /// Factors in millionths. They reach the price and the cost at the next level-up.
        BigInteger PLinePricsPorfit;
        BigInteger PLineCostDiscute;
        float POutPutTime = 0;
        bool cureunlock = false;
        /// Its own milestones reached.
        int NextLevelCount = 0;
    };

    /// Starts an era.
    void ClearData();
    void ApplyScriptedBoosts(int day);

    void ClickBtnQuickBuyFame();
    void buyFame(int fameIndex);
    void checkQuickBuyVip();
    void buyVip(int vipIndex);
    /// An upgrade's effect. A negative line is all of them.
    void AddDefineBuff(const std::string& type, double amount, int line);

    void BuyLevels(int line);
    /// Buys the levels up to the next milestone. True when the money left would pay for as much again.
    bool UpNextLevel(int line);
    void UpMaxLevel(int line);
    void LevelUpCaculate(int line, int levels);
    void SetupMilest(int line, const MilestoneData& milest);
    void CheckAllLineMilestone();

    BigInteger Fame() const { return currentPrestige + ExtraPrestige; }
    bool EnoughPrestige(const BigInteger& amount) const { return Fame() >= amount; }
    void CaculatePrestige();

    std::array<Line, kLineCount> m_Lines;
    BigInteger CurrentMoney;
    BigInteger LifetimeEarnings;
    /// The factor from fame, in thousandths, and what one point of fame adds to it.
    BigInteger PrestigePorfit = 1000;
    BigInteger PrestigePorfitMul = 20;
    int GlobalPorfitMul = 1;
    int ReSetCount = 0;
    int AllmilestCount = 0;
    int fameCount = 0;
    std::vector<bool> FameHadBough;
    std::vector<bool> VipHadBoughtId;
    std::string endStr;
};
