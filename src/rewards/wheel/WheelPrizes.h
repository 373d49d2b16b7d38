#pragma once

#include <span>

struct TurntableData;

/// The rules of the prize wheel.
namespace WheelPrizes {

/// The kinds of prize: diamonds, a time jump of some hours, and gold tickets.
inline constexpr char kCrystal[] = "Crystal";
inline constexpr char kMoney[] = "Money";
inline constexpr char kTicket[] = "Ticket";

/// The first weight whose running sum exceeds `draw`; the last when none does.
size_t PickByWeight(std::span<const float> weights, float draw);
/// Draws a kind, and then one of that kind's rows. Tickets are left out until the counselors are unlocked.
TurntableData LotteryData();
/// What a slot shows for a row: a time jump in place of tickets that cannot be won yet.
TurntableData AsShown(TurntableData prize);
void GetReward(const TurntableData& prize);

}  // namespace WheelPrizes
