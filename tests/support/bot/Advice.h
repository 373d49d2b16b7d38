#pragma once

#include <optional>

/// What a sensible player would buy next, read from the game's state. Nothing here changes that state.
namespace Advice {

struct LevelPurchase {
    int line = 0;
    /// A LinePricing::BuyMode.
    int mode = 0;
};

/// The press that raises the income fastest. Nothing while it is better to save, for that or for a manager.
std::optional<LevelPurchase> NextLevels();
bool CanHire();
/// Spent fame stops raising profits, so only a small share of it is worth spending.
bool WantsFameUpgrade();
/// The open line without a manager that stands still and would pay most.
std::optional<int> LineToStart();
/// The best earner whose next counselor the gold tickets pay for.
std::optional<int> LineToCounsel();

}  // namespace Advice
