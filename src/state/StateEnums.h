#pragma once

#include <array>

inline constexpr int kWorldCount = 5;
/// Production lines in a world.
inline constexpr int kLineCount = 10;

/// World 0 is the main world, world 1 the underground, and worlds 2 to 4 are the event worlds.
enum class WorldType { NormalWorld, SewerWorld, ActivityWorld };

/// The features whose use is limited by a cooldown. EndEnum is their count and stands for "none".
enum class CDType { TreasureHunt, Turntable, FreeChest, EndEnum };

/// The tables that the game's texts are split into.
enum class LanugageChunk {
    unit,
    propsStr,
    Mail,
    DiamondShop,
    Upgrade,
    Message,
    Guide,
    Assets,
    Milestone,
    VIPSkill,
    Task,
    LoadScreenLanguage,
    Event,
};
inline constexpr int kLanguageChunkCount = 13;

/// The social login, as GameState::FBbtnStageIndex stores it.
enum LoginStage { kNeverConnected, kConnected, kLoggedOut };

/// A consumable prop is used up; a permanent one is equipment with levels.
enum class PropsType { Consumable, Permanent };

/// The sprite folders that each of the two permanent worlds has.
enum class TexturePackPath { MultiplicityPack, SinglePack, BGLineMap, BuildingSkinPack, SingleIcon };

/// The tutorial's guides, in the order of GameState::GuideTypeName.
enum class GuideType {
    normal,
    milestone,
    vip,
    booster,
    rebirth,
    turntable,
    counselor,
    exchangeGoldTickets,
    chest,
    hunt,
    fame,
    UnlockMap2,
    InMap2,
    VipSkill,
    Invite,
    Activity,
};

/// The timed promotions. Each name is the event's kind followed by its id, which is its key in the event table.
enum class GameEventType { X4BUFF1001, Recharge_discount2001, Recharge_discount2002, Booster_discount3001, GIFT10001 };
inline constexpr std::array kGameEventTypes{GameEventType::X4BUFF1001, GameEventType::Recharge_discount2001,
                                            GameEventType::Recharge_discount2002, GameEventType::Booster_discount3001,
                                            GameEventType::GIFT10001};
