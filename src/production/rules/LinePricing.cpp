#include "production/rules/LinePricing.h"

#include <array>
#include <span>

#include "state/DBManager.h"
#include "state/Factors.h"
#include "state/GameDataUtils.h"

namespace LinePricing {
namespace {

const std::array<std::string, 12> PriceMulStr{
    "PrestigeProfit",   "ShopProfit",     "EquipProfit", "EquipSpeedUp",  "VIPProfit",     "PrestigeUpProfit",
    "ConsultantProfit", "MilestonProfit", "PropsProfit", "ADSBuffProfit", "SpeedToProfit", "SpeedToProfitBuff"};
const std::array<std::string, 3> CostDisStr{"VIPDiscount", "EquipDiscount", "PropsDiscount"};

/// The levels in a block of each size. The first three sizes are also the first three modes.
constexpr auto ExpandTagLevel = DBManager::ExpandByIndex;
constexpr int kLargestBlock = static_cast<int>(ExpandTagLevel.size()) - 1;

/// Costs stop growing at the end of the cost table, so without a limit a vast fortune would be counted out for ever.
constexpr int kMostLevelsAtOnce = 100'000;

BigInteger Times(const BigInteger& amount, const BigInteger& factor) {
    return GameState::MultiplyBigInteger_W(amount, factor);
}

BigInteger FactorProduct(std::span<const std::string> kinds, int line) {
    BigInteger product = kFactorOne;
    for (const std::string& kind : kinds) {
        const BigInteger& factor = GameDataUtils.m_AllMulDic.at(kind).at(line);
        if (factor > 1) product = Times(product, factor);
    }
    return product;
}

/// The undiscounted cost of going on from `level`.
BigInteger CostAt(const ProductionData& line, int level) {
    return Times(line.StartCost, GameDataUtils.SplitLevelGetCost(level, line.ID));
}

/// A block's cost as a multiple of the cost of the level before it.
const BigInteger& BlockFactor(const ProductionData& line, int block) {
    return GameDataUtils.m_EquationList.at(line.ID).Equation.at(block);
}

/// A locked line has no level before its first, so what is priced from its RealCost is one level too dear.
BigInteger OneLevelEarlier(const ProductionData& line, const BigInteger& cost) {
    return cost * kFactorOne / BlockFactor(line, kSingle);
}

BigInteger MathfProductionRealCost(const ProductionData& line) {
    return line.Level > 1 ? CostAt(line, line.Level - 1) : line.StartCost;
}

BigInteger MathfProductionMathfCost(const ProductionData& line) { return CostAt(line, line.Level); }

BigInteger MathfProductionCost(const ProductionData& line) {
    return Times(line.Level > 0 ? line.MathfCost : line.StartCost, CaculateEndCostDis(line.ID));
}

BigInteger MathfProductionMathfPrice(const ProductionData& line) {
    return line.Active ? line.StartPrice * line.TotalLevel() : line.StartPrice;
}

BigInteger MathfProductionPrice(const ProductionData& line) { return Times(line.MathfPrice, CaculateEndMult(line.ID)); }

Purchase BlockPurchase(const ProductionData& line, int block) {
    const BigInteger divisor = line.Level < 1 ? BlockFactor(line, kSingle) : BigInteger(kFactorOne);
    return {line.RealCost * BlockFactor(line, block) / divisor, ExpandTagLevel[block]};
}

/// The levels up to the next milestone, or a hundred when none is left. Undiscounted.
Purchase ExpandNextQuestLevelEquation(const ProductionData& line) {
    const int ahead = line.MilestoneTargetLevel - line.TotalLevel();
    const int wanted = ahead > 0 ? ahead : ExpandTagLevel[kHundred];
    BigInteger lastCost = line.Active ? line.RealCost : OneLevelEarlier(line, line.RealCost);
    Purchase purchase{0, 0};
    for (int block = kHundred; block >= kSingle; --block) {
        while (purchase.levels + ExpandTagLevel[block] <= wanted) {
            purchase.cost += Times(lastCost, BlockFactor(line, block));
            purchase.levels += ExpandTagLevel[block];
            lastCost = CostAt(line, line.Level + purchase.levels - 1);
        }
    }
    return purchase;
}

/// One level, and then as many blocks of each size as the money covers, largest first.
Purchase CalculateProductionItemCost(const ProductionData& line, const BigInteger& money) {
    const BigInteger discount = CaculateEndCostDis(line.ID);
    Purchase purchase{Times(Times(line.RealCost, BlockFactor(line, kSingle)), discount), 1};
    if (purchase.cost.IsZero() || purchase.cost > money) return purchase;

    BigInteger lastCost = CostAt(line, line.Level);
    for (int block = kLargestBlock; block >= kSingle; --block) {
        while (purchase.levels + ExpandTagLevel[block] <= kMostLevelsAtOnce) {
            BigInteger total = purchase.cost + Times(Times(lastCost, BlockFactor(line, block)), discount);
            if (total > money) break;
            purchase = {std::move(total), purchase.levels + ExpandTagLevel[block]};
            lastCost = CostAt(line, line.Level + purchase.levels - 1);
        }
    }
    return purchase;
}

}  // namespace

BigInteger CaculateEndMult(int line) { return FactorProduct(PriceMulStr, line); }

BigInteger CaculateEndCostDis(int line) { return FactorProduct(CostDisStr, line); }

void RefreshCosts(ProductionData& line) {
    line.RealCost = MathfProductionRealCost(line);
    line.MathfCost = MathfProductionMathfCost(line);
    line.Cost = MathfProductionCost(line);
}

void RefreshPrices(ProductionData& line) {
    line.MathfPrice = MathfProductionMathfPrice(line);
    line.Price = MathfProductionPrice(line);
}

Purchase Quote(const ProductionData& line, int mode, const BigInteger& money) {
    switch (mode) {
        case kTen:
        case kHundred:
        case kNextMilestone: {
            const Purchase plain =
                mode == kNextMilestone ? ExpandNextQuestLevelEquation(line) : BlockPurchase(line, mode);
            return {Times(plain.cost, CaculateEndCostDis(line.ID)), plain.levels};
        }
        case kMax: {
            const Purchase most = CalculateProductionItemCost(line, money);
            return {line.Level < 1 ? OneLevelEarlier(line, most.cost) : most.cost, most.levels};
        }
        default: return {MathfProductionCost(line), 1};
    }
}

}  // namespace LinePricing
