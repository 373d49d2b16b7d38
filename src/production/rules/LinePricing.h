#pragma once

#include "engine/core/BigInteger.h"

struct ProductionData;

/// What a line pays (its price) and what its levels cost. Pure functions of a line's record, its cost tables and the
/// multiplier table. Every division truncates, so the order of the steps is part of the rules.
namespace LinePricing {

/// How many levels one press buys, in the order of GameController::ExpandTypeArray.
enum BuyMode { kSingle, kTen, kHundred, kNextMilestone, kMax };

/// One press of a level-up button.
struct Purchase {
    BigInteger cost;
    int levels = 1;
};

/// The products of a line's profit factors and of its discounts.
BigInteger CaculateEndMult(int line);
BigInteger CaculateEndCostDis(int line);

/// Brings RealCost, MathfCost and Cost up to date. Cost becomes that of a single level.
void RefreshCosts(ProductionData& line);
/// Brings MathfPrice and Price up to date.
void RefreshPrices(ProductionData& line);

/// What one press buys in a mode, after discounts. Only kMax looks at `money`; it offers at least one level.
Purchase Quote(const ProductionData& line, int mode, const BigInteger& money);

}  // namespace LinePricing
