#pragma once

/// The nodes of the heads-up display that more than one of its source files touches.
namespace HudPaths {

inline constexpr char kTopPanel[] = "TopPanel";
inline constexpr char kMoney[] = "TopPanel/MoneyText";
inline constexpr char kDiamonds[] = "TopPanel/DiamondButton";
inline constexpr char kGoldTickets[] = "TopPanel/GoldTicketsButton";
inline constexpr char kGrid[] = "TopPanel/ButtonIconGrid";
inline constexpr char kExpand[] = "TopPanel/RightButtonIconGrid/ExpandButton";
inline constexpr char kTreasureHunt[] = "TreasureHuntButton/Button";

}  // namespace HudPaths
