/*
 * Works out the fame, price and advice figures of a rebirth from the current game state, storing
 * nothing itself.
 */
#include "upgrades/rebirth/FameFigures.h"

#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int kOnePoint = 1000;
constexpr int kFullPrice = 100;
constexpr int kDiscountedPrice = 60;

}  // namespace

namespace FameFigures {

bool IsRebirthWorthwhile() { return Game().NextPrestigeMut >= kWorthwhileGrowth; }

BigInteger Shown(const BigInteger& fame) { return fame < kOnePoint ? 0 : fame; }

// The bonus is added before the cut-off: 600 with a bonus of 500 shows 1100, whereas cutting each
// part first would show 0.
BigInteger ToGain() { return Shown(GameDataUtils.m_NextPrestige + GameController::FirstRebirthBonus()); }

int DiamondPrice(bool isDiscounted) { return isDiscounted ? kDiscountedPrice : kFullPrice; }

bool IsDiscounted() {
    return GameController::IsOneWorld() && GameDataUtils.GetGameEventData(GameEventType::Booster_discount3001).Active;
}

void Report(const std::string& key) { GameController::GAEvent_ByWorld(true, key); }

}  // namespace FameFigures
