#include "support/bot/Advice.h"

#include <cmath>

#include "game/controller/GameController.h"
#include "production/rules/LinePricing.h"
#include "production/views/row/UIProductionLineItem.h"
#include "production/views/tower/UIMainFactory.h"
#include "state/GameDataUtils.h"
#include "upgrades/UpgradeTargets.h"

namespace Advice {
namespace {

/// What choosing and scrolling costs, and changing the buy quantity on top of that.
constexpr double kSecondsPerPurchase = 1;
constexpr double kSecondsPerModeChange = 1;
/// A line without a manager waits about this long for its tap.
constexpr double kSecondsIdle = 2;
/// The longest that a player saves up, for levels and for a manager.
constexpr double kPatienceForLevels = 45;
constexpr double kPatienceForManager = 30;
/// While saving up, what costs no more than this share of the goal is bought all the same.
constexpr double kSmallChange = 0.03;
/// Savings are spent as if they came in over this many seconds.
constexpr double kSpendingSpree = 20;
/// A milestone or a new floor is welcome in itself: as much as this share more income.
constexpr double kJoyOfMilestone = 0.05;
/// So are levels, this many as much as a milestone: they lead to one.
constexpr double kLevelsPerOccasion = 25;
constexpr int kFamePercentToSpend = 5;

double Money() { return GameDataUtils.m_CurrentMoney.ToDouble(); }

bool IsForSale(int line) { return !UpgradeTargets::IsOutOfReach(line); }

double CycleOf(const ProductionData& line) { return line.OutTime + (line.Auto ? 0 : kSecondsIdle); }

double IncomeOf(const ProductionData& line) { return line.Active ? line.Price.ToDouble() / CycleOf(line) : 0; }

/// Per second, of the lines that pay at least this often.
double Income(double longestCycle = INFINITY) {
    double income = 0;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        if (line.OutTime <= longestCycle) income += IncomeOf(line);
    }
    return income;
}

/// What there will be to spend after a wait.
double Budget(double patience) { return Money() + Income(patience) * patience; }

template <class Upgrade, class Filter>
const Upgrade* Cheapest(const std::vector<Upgrade>& table, const std::vector<bool>& bought, Filter isOffered) {
    for (size_t row = 0; row < table.size(); ++row) {
        if (!bought.at(row) && isOffered(table[row])) return &table[row];
    }
    return nullptr;
}

const VipUpgradeData* NextManager() {
    return Cheapest(GameDataUtils.VipUpgradeDataInfoList, GameDataUtils.PlayerUpgradeData.HadBoughtVipUpgrade,
                    [](const VipUpgradeData& manager) { return IsForSale(manager.vipTargetProductID); });
}

/// How much more levels are worth, as the logarithm of the factor by which they raise the whole income.
double Worth(const ProductionData& line, int levels) {
    const int target = line.TotalLevel() + levels;
    double income = line.Price.ToDouble() / CycleOf(line) * target / std::max(line.TotalLevel(), 1);
    double occasions = (line.Active ? 0 : 1) + std::min(levels / kLevelsPerOccasion, 1.0);
    for (const MilestoneData& milestone : GameDataUtils.m_WorldMilestoneData.at(line.ID)) {
        if (milestone.UnLockLevel <= line.TotalLevel() || milestone.UnLockLevel > target) continue;
        income *= milestone.BuffPower;
        ++occasions;
    }
    return std::log1p((income - IncomeOf(line)) / std::max(Income(), 1.0) + occasions * kJoyOfMilestone);
}

struct Offer {
    LevelPurchase purchase;
    double cost = 0;
    double score = 0;
};

/// The press that is worth most for the time that it takes, of those that cost no more than `budget`.
std::optional<Offer> BestOffer(double budget) {
    const int lastMode =
        GameDataUtils.m_NewPlayerGuideData.FirstLineLevelPass ? LinePricing::kMax : LinePricing::kSingle;
    const double spendingRate = std::max({Income(kPatienceForLevels), Money() / kSpendingSpree, 1.0});
    std::optional<Offer> best;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        for (int mode = LinePricing::kSingle; mode <= lastMode && IsForSale(line.ID); ++mode) {
            const LinePricing::Purchase quote = LinePricing::Quote(line, mode, GameDataUtils.m_CurrentMoney);
            const double cost = quote.cost.ToDouble();
            if (cost > budget) continue;
            const double effort =
                kSecondsPerPurchase + (mode == Game().GetCurrentExpandIndex() ? 0 : kSecondsPerModeChange);
            const double score = Worth(line, quote.levels) / (effort + cost / spendingRate);
            if (!best || score > best->score) best = Offer{{line.ID, mode}, cost, score};
        }
    }
    return best;
}

/// The price of the next manager, if that is near and has a shop to work in.
std::optional<double> ManagerToSaveFor() {
    const VipUpgradeData* manager = NextManager();
    if (!manager || !GameDataUtils.m_NewPlayerGuideData.UnlockVip) return std::nullopt;
    const int line = manager->vipTargetProductID;
    if (line >= 0 && !GameDataUtils.m_ProductionData.at(line).Active) return std::nullopt;
    const double price = manager->Price.ToDouble();
    return price <= Budget(kPatienceForManager) ? std::optional(price) : std::nullopt;
}

}  // namespace

std::optional<LevelPurchase> NextLevels() {
    if (!GameDataUtils.m_ProductionData.front().Active) return LevelPurchase{0, LinePricing::kSingle};
    std::optional<Offer> best = BestOffer(Budget(kPatienceForLevels));
    if (!best) return std::nullopt;
    const double goal = ManagerToSaveFor().value_or(best->cost);
    if (goal > Money()) best = BestOffer(std::min(Money(), goal * kSmallChange));
    return best && best->cost <= Money() ? std::optional(best->purchase) : std::nullopt;
}

bool CanHire() {
    const VipUpgradeData* manager = NextManager();
    return manager && GameController::EnoughMoney(manager->Price);
}

bool WantsFameUpgrade() {
    const FameUpgradeData* upgrade =
        Cheapest(GameDataUtils.FameUpgradeDataInfoList, GameDataUtils.PlayerUpgradeData.HadBoughtFameUpgrade,
                 [](const FameUpgradeData& offer) { return IsForSale(offer.TargetProductID); });
    return upgrade && upgrade->Price * 100 <= GameController::TotalPrestige() * kFamePercentToSpend;
}

std::optional<int> LineToStart() {
    const ProductionData* best = nullptr;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        const Ref<Node> mask = Game().UIMainFactory->ProductionLineItemList().at(line.ID)->Find("ClickMask");
        if (line.Active && !line.Auto && mask->IsActiveSelf() && (!best || line.Price > best->Price)) best = &line;
    }
    return best ? std::optional(best->ID) : std::nullopt;
}

std::optional<int> LineToCounsel() {
    const ProductionData* best = nullptr;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        if (!line.Active || GameController::IsMaxCounselorLevel(line.ID)) continue;
        const int level = GameDataUtils.PlayerUpgradeData.CounselorCurrentLevelList.at(line.ID);
        const int tickets = GameDataUtils.m_ProductionLineCounselorCostDataList.at(line.ID).at(level).ticketsCost;
        if (GameController::EnoughTicket(tickets) && (!best || IncomeOf(line) > IncomeOf(*best))) best = &line;
    }
    return best ? std::optional(best->ID) : std::nullopt;
}

}  // namespace Advice
