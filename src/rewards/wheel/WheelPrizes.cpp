/*
 * Draws, disguises and grants the prizes of the wheel's table. A draw has two weighted stages,
 * first the kind and then a row of that kind, and both go through DrawRow and PickByWeight. The
 * same lock test serves the draw and the display, so a ticket that is shown as a time jump is also
 * one that cannot be drawn.
 */
#include "rewards/wheel/WheelPrizes.h"

#include <numeric>

#include "engine/core/Random.h"
#include "game/controller/GameController.h"
#include "rewards/props/PropInventory.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

bool IsLocked(const TurntableData& prize) {
    return prize.Type == WheelPrizes::kTicket && !GameDataUtils.m_NewPlayerGuideData.UnlockCounselor;
}

// The member pointer selects the column of weights. They need no fixed total, since the draw
// ranges up to their own sum. `rows` must not be empty.
TurntableData DrawRow(const std::vector<TurntableData>& rows, int TurntableData::*weight) {
    std::vector<float> weights;
    for (const TurntableData& row : rows) weights.push_back(static_cast<float>(row.*weight));
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    return rows.at(WheelPrizes::PickByWeight(weights, Random::Range(0.0f, total)));
}

}  // namespace

size_t WheelPrizes::PickByWeight(std::span<const float> weights, float draw) {
    float sum = 0;
    size_t index = 0;
    // With weights 50, 30 and 20, a draw of 60 passes 50 and stops at 80, giving index 1. The last
    // weight is not tested, so a draw equal to the total still gives a valid index.
    for (; index + 1 < weights.size(); ++index) {
        sum += weights[index];
        if (draw < sum) break;
    }
    return index;
}

TurntableData WheelPrizes::LotteryData() {
    // The table is grouped by kind, and the first row of a group carries the kind's weight.
    std::vector<TurntableData> firstOfEachKind;
    for (const TurntableData& row : GameDataUtils.m_TurntableData) {
        // Compares with the last kind kept, so the rows of a kind must stay adjacent. Locked
        // ticket rows are not kept: each looks like a new group and is refused again.
        const bool startsGroup = firstOfEachKind.empty() || firstOfEachKind.back().Type != row.Type;
        if (startsGroup && !IsLocked(row)) firstOfEachKind.push_back(row);
    }
    const std::string kind = DrawRow(firstOfEachKind, &TurntableData::TypeSlot).Type;

    std::vector<TurntableData> ofKind = GameDataUtils.m_TurntableData;
    std::erase_if(ofKind, [&kind](const TurntableData& row) { return row.Type != kind; });
    return DrawRow(ofKind, &TurntableData::NumSlot);
}

TurntableData WheelPrizes::AsShown(TurntableData prize) {
    if (IsLocked(prize)) prize.Type = kMoney;
    return prize;
}

void WheelPrizes::GetReward(const TurntableData& prize) {
    if (prize.Type == kCrystal) GameController::AddDiamond(prize.Num);
    if (prize.Type == kTicket) GameController::AddGoldTicket(prize.Num);
    if (prize.Type == kMoney) MapRoot::AddDefineProps(PropsType::Consumable, PropInventory::HourJumpId(prize.Num));
}
