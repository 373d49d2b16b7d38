/*
 * Simulates thirty days of play on the game's upgrade and milestone tables and returns a text
 * table of the lines' levels after every step. ControllerStart runs a short warm-up, then the
 * days, with scripted boosts at the end of each. Every step of MainLoop earns income, buys
 * upgrades, then buys levels, and ends by testing for a rebirth. Factors, costs and prices sit
 * together in m_Lines, but a changed factor reaches a line's cost and price only when
 * LevelUpCaculate next runs for that line.
 */
#include "production/tools/PlayerLiveCaculate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int kWarmUpSteps = 60;
constexpr int kWarmUpStepSeconds = 10;
constexpr int kDays = 30;
constexpr int kBlocksPerDay = 3;
// Sixteen steps of 1,800 seconds make a block of 8 hours, so three blocks fill a day.
constexpr int kStepsPerBlock = 16;
constexpr int kStepSeconds = 1800;
constexpr float kShortestCycle = 0.25f;
constexpr int kFirstRebirthLine = 5;
constexpr int kFirstRebirthFame = 100'000;

struct BuiltInLine {
    int64_t CoreCost;
    int64_t CorePrice;
    /// The growth of the cost per level.
    int cureP;
    float cycle;
};

constexpr std::array<BuiltInLine, kLineCount> kLines{{
    {3'738, 1'000, 1'070'000, 0.6f},
    {65'000, 60'000, 1'150'000, 3},
    {725'000, 540'000, 1'140'000, 6},
    {8'650'000, 4'320'000, 1'130'000, 12},
    {103'680'000, 51'840'000, 1'120'000, 24},
    {1'244'160'000, 622'080'000, 1'110'000, 96},
    {14'929'920'000, 7'464'960'000, 1'100'000, 384},
    {179'159'040'000, 89'579'520'000, 1'090'000, 1'536},
    {2'149'908'480'000, 1'074'954'240'000, 1'080'000, 6'144},
    {25'798'901'760'000, 29'668'737'024'000, 1'070'000, 36'864},
}};

/// Stand-ins for equipment: at the end of a day, a line's profit factor is divided and then multiplied.
struct LineBoost {
    int day;
    int line;
    int divisor;
    int multiplier;
};

constexpr LineBoost kLineBoosts[] = {{0, 9, 1, 17}, {1, 9, 17, 77}, {3, 3, 1, 5},      {6, 9, 77, 777},
                                     {6, 4, 1, 5},  {9, 5, 1, 5},   {14, 9, 777, 7777}};
/// Stand-ins for the shop: a day, and the global multiplier from its end on.
constexpr std::pair<int, int> kGlobalBoosts[] = {{2, 3}, {9, 6}, {17, 9}, {25, 12}};

BigInteger Times(const BigInteger& amount, const BigInteger& factor) {
    return GameState::MultiplyBigInteger_W(amount, factor);
}

BigInteger Millionths(double value) { return BigInteger::FromDouble(value * kFactorOne); }

/// Gives base x growth, base x growth^2 and so on, each truncated by itself.
class LevelCosts {
public:
    LevelCosts(const BigInteger& base, int growth) : m_Numerator(base), m_Growth(growth) {}

    BigInteger Next() {
        // Dividing the full product each time keeps truncation from adding up: base 100 at a
        // growth of 1.15 gives 115, 132 and 152, while growing the truncated 132 would give 151.
        m_Numerator *= m_Growth;
        m_Denominator *= kFactorOne;
        return m_Numerator / m_Denominator;
    }

private:
    BigInteger m_Numerator;
    BigInteger m_Denominator = 1;
    BigInteger m_Growth;
};

/// The positions of the unbought rows that fit a budget together. A row that does not fit is passed over.
template <class Row>
std::vector<int> Affordable(const std::vector<Row>& rows, const std::vector<bool>& bought, BigInteger budget) {
    std::vector<int> chosen;
    for (int index = 0; index < std::ssize(rows); ++index) {
        // The budget shrinks with each pick: of prices 60, 50 and 30, a budget of 100 takes the
        // first and the third.
        if (bought[index] || rows[index].Price > budget) continue;
        budget -= rows[index].Price;
        chosen.push_back(index);
    }
    return chosen;
}

}  // namespace

// ---- The schedule ----

const std::string& PlayerLiveCaculate::ControllerStart() {
    *this = {};
    MainLoop(kWarmUpSteps, kWarmUpStepSeconds);
    for (int day = 0; day < kDays; ++day) {
        Log::Info(" Start ------------------ {}  fameCount {}", day, fameCount);
        for (int block = 0; block < kBlocksPerDay; ++block) {
            MainLoop(kStepsPerBlock, kStepSeconds);
            Log::Info(" Start  {} ------------------ {}  fameCount {}", block, day, fameCount);
        }
        Log::Info(" End ------------------ {} fameCount {}", day, fameCount);
        ApplyScriptedBoosts(day);
    }
    return endStr;
}

void PlayerLiveCaculate::ApplyScriptedBoosts(int day) {
    for (const LineBoost& boost : kLineBoosts) {
        BigInteger& factor = m_Lines[boost.line].PLinePricsPorfit;
        if (boost.day == day) factor = factor / boost.divisor * boost.multiplier;
    }
    for (const auto& [fromDay, multiplier] : kGlobalBoosts) {
        // Replaces the multiplier of an earlier day instead of stacking on it: from the end of day
        // 9 it is 6, not 18.
        if (fromDay == day) GlobalPorfitMul = multiplier;
    }
}

void PlayerLiveCaculate::MainLoop(int liveTime, int seconds) {
    for (int step = 0; step < liveTime; ++step) {
        // PrestigePorfit counts in thousandths. Its division comes before GlobalPorfitMul, so the
        // truncated part is lost before that multiplier.
        EarnMoney(caculateOutline(seconds) * PrestigePorfit / 1000 * GlobalPorfitMul);
        ClickBtnQuickBuyFame();
        checkQuickBuyVip();
        for (int line = kLineCount - 1; line >= 0; --line) {
            BuyLevels(line);
            endStr += std::to_string(m_Lines[line].PLineLevel + m_Lines[line].PExcuLineLevel) + ",";
        }
        endStr += "\n";
        CaculatePrestige();
    }
}

void PlayerLiveCaculate::ClearData() {
    for (int line = 0; line < kLineCount; ++line) {
        m_Lines[line] = {.PLineCost = kLines[line].CoreCost,
                         .PLinePrics = kLines[line].CorePrice,
                         .PLinePricsPorfit = kFactorOne,
                         .PLineCostDiscute = kFactorOne,
                         .POutPutTime = kLines[line].cycle,
                         .cureunlock = line == 0};
    }
    CurrentMoney = 0;
    AllmilestCount = 0;
    fameCount = 0;
    FameHadBough.assign(GameDataUtils.FameUpgradeDataInfoList.size(), false);
    VipHadBoughtId.assign(GameDataUtils.VipUpgradeDataInfoList.size(), false);
}

// ---- Income ----

BigInteger PlayerLiveCaculate::caculateOutline(int seconds) const {
    BigInteger income;
    for (const Line& line : m_Lines) {
        if (!line.cureunlock) continue;
        // Each step counts one cycle's time on top, so that even the slowest line earns in every step.
        const float cycle = line.POutPutTime;
        // With 10 seconds and a cycle of 3, time is 13, the remainder 1 and the count 4. With
        // 1,800 seconds and a cycle of 36,864, the count is 1.
        const float time = std::trunc(static_cast<float>(seconds) + cycle);
        income += line.PLinePrics * Truncate(std::abs((time - std::fmod(time, cycle)) / cycle));
    }
    if (income < 0) Log::Error("离线收益为负数 ");
    return income;
}

// Spending lowers CurrentMoney alone: MathfNextPrestige derives fame from LifetimeEarnings, which
// has to keep growing across rebirths.
void PlayerLiveCaculate::EarnMoney(const BigInteger& amount) {
    CurrentMoney += amount;
    LifetimeEarnings += amount;
}

// ---- Upgrades ----

void PlayerLiveCaculate::ClickBtnQuickBuyFame() {
    // One step may spend at most a hundredth of the fame, measured before the first purchase.
    for (const int index : Affordable(GameDataUtils.FameUpgradeDataInfoList, FameHadBough, Fame() / 100))
        buyFame(index);
}

void PlayerLiveCaculate::buyFame(int fameIndex) {
    const FameUpgradeData& row = GameDataUtils.FameUpgradeDataInfoList.at(fameIndex);
    if (!EnoughPrestige(row.Price)) return;
    SubPrestige(row.Price);
    FameHadBough[fameIndex] = true;
    ++fameCount;
    AddDefineBuff(row.Type, row.Power, row.TargetProductID);
}

void PlayerLiveCaculate::checkQuickBuyVip() {
    for (const int index : Affordable(GameDataUtils.VipUpgradeDataInfoList, VipHadBoughtId, CurrentMoney))
        buyVip(index);
}

void PlayerLiveCaculate::buyVip(int vipIndex) {
    const VipUpgradeData& row = GameDataUtils.VipUpgradeDataInfoList.at(vipIndex);
    // Needs no check of its own: the rows were picked so that their prices together fit
    // CurrentMoney, and nothing else spends between them.
    CurrentMoney -= row.Price;
    VipHadBoughtId[vipIndex] = true;
    AddDefineBuff(row.VipType, row.VipPower, row.vipTargetProductID);
}

// A negative line stands for all lines where a factor is scaled, while AddCount needs a line of
// its own. Any other type changes nothing.
void PlayerLiveCaculate::AddDefineBuff(const std::string& type, double amount, int line) {
    const auto scale = [&](BigInteger Line::*factor, const BigInteger& by) {
        for (int index = 0; index < kLineCount; ++index) {
            if (line < 0 || line == index) m_Lines[index].*factor = Times(m_Lines[index].*factor, by);
        }
    };
    if (type == "ProfitBoost") {
        scale(&Line::PLinePricsPorfit, Millionths(amount));
    } else if (type == "FameBoost") {
        // An amount of 2 adds 20, which is 20 more PrestigePorfit per 1,000 fame, but only from
        // the next rebirth, where that value is worked out.
        PrestigePorfitMul += BigInteger::FromDouble(std::round(amount * 10));
    } else if (type == "ReducePrice") {
        // The amount is the percentage taken off: 25 leaves 0.75 of the cost, and a later discount
        // multiplies what is left.
        const BigInteger remaining = Millionths((100 - amount) / 100);
        if (remaining <= 0) Log::Error("ADDProfit{}  buffTargetNum {}", remaining.ToString(), amount);
        scale(&Line::PLineCostDiscute, remaining);
    } else if (type == "AddCount" && line >= 0) {
        m_Lines.at(line).PExcuLineLevel += Truncate(amount);
    }
}

// ---- Levels and milestones ----

void PlayerLiveCaculate::BuyLevels(int line) {
    if (!m_Lines[line].cureunlock) {
        if (CurrentMoney < kLines[line].CoreCost) return;
        CurrentMoney -= kLines[line].CoreCost;
        m_Lines[line].cureunlock = true;
    }
    // False also follows a purchase that leaves less than it cost. With 100 and a milestone for
    // 40, the remaining 60 is kept for the lines after this one; with 70, the remaining 30 goes
    // into further levels here.
    if (!UpNextLevel(line)) UpMaxLevel(line);
}

bool PlayerLiveCaculate::UpNextLevel(int line) {
    Line& state = m_Lines[line];
    const std::vector<MilestoneData>& milestones = GameDataUtils.m_WorldMilestoneData.at(line);
    // The size is signed, so an empty table gives -1 and the line has nothing to aim at.
    if (state.NextLevelCount >= std::ssize(milestones) - 1) return false;

    const MilestoneData& next = milestones[state.NextLevelCount];
    const int needed = next.UnLockLevel - state.PLineLevel;
    LevelCosts costs(state.PLineCost, kLines[line].cureP);
    BigInteger total;
    for (int level = 0; level < needed; ++level) {
        total += costs.Next();
        // Nothing has been paid or changed so far, so giving up here leaves the line as it was.
        if (total > CurrentMoney) return false;
    }

    CurrentMoney -= total;
    // The milestone comes before LevelUpCaculate so that a factor it gives this line enters the
    // new price. The count goes up before the check for all lines, which reads it.
    SetupMilest(next.BuffTarget, next);
    ++state.NextLevelCount;
    CheckAllLineMilestone();
    LevelUpCaculate(line, needed);
    return CurrentMoney >= total;
}

void PlayerLiveCaculate::UpMaxLevel(int line) {
    if (CurrentMoney <= 0) return;
    LevelCosts costs(m_Lines[line].PLineCost, kLines[line].cureP);
    int levels = 0;
    for (BigInteger cost = costs.Next(); cost <= CurrentMoney; cost = costs.Next()) {
        ++levels;
        if (cost <= 0) break;  // free levels would never end
        CurrentMoney -= cost;
    }
    LevelUpCaculate(line, levels);
}

void PlayerLiveCaculate::LevelUpCaculate(int line, int levels) {
    if (levels <= 0) return;
    Line& state = m_Lines[line];
    const BuiltInLine& base = kLines[line];
    const int level = state.PLineLevel += levels;
    // Works from CoreCost and the full level, not from the previous cost, so truncation does not
    // build up over many purchases.
    state.PLineCost = Times(BigInteger::Pow(base.cureP, level) * base.CoreCost / BigInteger::Pow(kFactorOne, level),
                            state.PLineCostDiscute);
    // Extra levels raise the price but neither the cost nor the progress to a milestone: 10 bought
    // and 2 extra at a CorePrice of 1,000 make 12,000 before the factor.
    state.PLinePrics = Times(BigInteger(base.CorePrice) * (level + state.PExcuLineLevel), state.PLinePricsPorfit);
}

void PlayerLiveCaculate::SetupMilest(int line, const MilestoneData& milest) {
    Line& state = m_Lines.at(line);
    if (milest.BuffType == "ProfitSpeed") {
        // At a cycle of 0.6, three speed milestones of power 2 give 0.3, then 0.15, and the third
        // sets 0.25 and doubles the profit factor instead.
        if (state.POutPutTime > kShortestCycle) {
            state.POutPutTime *= static_cast<float>(1 / milest.BuffPower);
            return;
        }
        state.POutPutTime = kShortestCycle;
    } else if (milest.BuffType != "ProfitBoost") {
        return;
    }
    state.PLinePricsPorfit = Times(state.PLinePricsPorfit, Millionths(milest.BuffPower));
}

void PlayerLiveCaculate::CheckAllLineMilestone() {
    const std::vector<MilestoneData>& milestones = GameDataUtils.m_WorldMilestoneData.at(kLineCount);
    // Goes by milestones bought, not by levels: once two shared ones are given, the third waits
    // until every line has bought two of its own. One call gives at most one.
    const auto lags = [this](const Line& line) { return line.NextLevelCount < AllmilestCount; };
    if (std::any_of(m_Lines.begin(), m_Lines.end(), lags) || AllmilestCount >= std::ssize(milestones) - 1) return;
    const MilestoneData& reached = milestones[AllmilestCount++];
    for (int line = 0; line < kLineCount; ++line) SetupMilest(line, reached);
}

// ---- Fame ----

BigInteger PlayerLiveCaculate::MathfNextPrestige() const {
    // The root of a quadratic, scaled by 10^32; cpow is the square of c to fifteen digits.
    const BigInteger b = 44'424'486'312;
    const BigInteger c = -2'989'959'875'441'950;
    const BigInteger cpow = BigInteger::Pow(10, 16) * 893'986'005'675'282;
    const BigInteger Tten = BigInteger::Pow(10, 10);
    const BigInteger Tten32 = BigInteger::Pow(10, 32);

    const BigInteger y = LifetimeEarnings / 1000;
    // Below b the whole quotient would be 0, so the fraction is taken in thousandths: half of b
    // counts as 500.
    const BigInteger scaled =
        y < b ? GameState::MultiplyBigInteger(Tten32, Truncate(y.ToFloat() / b.ToFloat() * 1000)) : y / b * Tten32;
    // Subtracting the negative c adds it. Lifetime earnings of 1,000 times b come to 1,342 fame,
    // less what was spent and what is still held.
    return (GameState::Sqrt(scaled + cpow) - c) / Tten / 1000 - UsedPrestige - currentPrestige;
}

// Expects that the two balances together cover the amount. With 50 current and 80 extra, a price
// of 100 empties the extra fame and takes 20 from the current, leaving 30.
void PlayerLiveCaculate::SubPrestige(const BigInteger& amount) {
    if (currentPrestige >= amount) {
        currentPrestige -= amount;
    } else if (ExtraPrestige >= amount) {
        ExtraPrestige -= amount;
    } else {
        currentPrestige -= amount - std::exchange(ExtraPrestige, 0);
    }
    // Spent fame is remembered so that MathfNextPrestige does not grant it a second time.
    UsedPrestige += amount;
}

void PlayerLiveCaculate::CaculatePrestige() {
    if (ReSetCount == 0) {
        if (!m_Lines[kFirstRebirthLine].cureunlock) return;
        ExtraPrestige += kFirstRebirthFame;
    } else {
        const BigInteger gain = MathfNextPrestige();
        if (gain + ExtraPrestige < Fame() * 2) return;
        currentPrestige = gain;  // the game adds it instead
    }
    PrestigePorfit = Fame() * PrestigePorfitMul / 1000;
    ClearData();
    ++ReSetCount;
}
