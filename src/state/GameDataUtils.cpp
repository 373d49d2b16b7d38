/*
 * Defines the single GameState object, the fixed name lists that serve as its dictionary keys, and
 * a few small conversions from worlds, guides and missions. The order of the names matters
 * wherever an enum value is used as an index into them.
 */
#include "state/GameDataUtils.h"

#include "engine/core/StaticReset.h"

GameState GameDataUtils;

namespace {

// Resets by assigning a new state, so the object keeps its address; references into its lists and
// maps do not survive.
const StaticReset kReset([] { GameDataUtils = GameState(); });

std::string TexturePackFolder(int world, TexturePackPath kind) {
    // Indexed by the value of TexturePackPath, so the two orders must agree. Kind 0 in world 1
    // gives "TexturesOnLoad/World_1_MultiplicityPack".
    static constexpr std::array kNames{"MultiplicityPack", "SinglePack", "BGLineMap", "BuildingSkinPack", "SingleIcon"};
    const auto index = static_cast<size_t>(kind);
    // A kind outside the list gives an empty path. A negative one is caught too, as the cast turns
    // it into a huge index.
    return index < kNames.size() ? "TexturesOnLoad/World_" + std::to_string(world) + "_" + kNames[index] : "";
}

}  // namespace

std::string EnumUtils::GetTexturePackPath_0(TexturePackPath kind) { return TexturePackFolder(0, kind); }
std::string EnumUtils::GetTexturePackPath_1(TexturePackPath kind) { return TexturePackFolder(1, kind); }

const std::array<std::string, 16> GameState::AllMulTypeStr{
    "PrestigeProfit",   "ShopProfit",     "EquipProfit",   "EquipSpeedUp",  "VIPProfit",     "PrestigeUpProfit",
    "ConsultantProfit", "MilestonProfit", "PropsProfit",   "ADSBuffProfit", "SpeedToProfit", "SpeedToProfitBuff",
    "VIPDiscount",      "EquipDiscount",  "PropsDiscount", "AddExtraLevel"};

// Two longer than AllMulTypeStr, because PropsProfit is split into x2 and x3, and PropsDiscount
// into x5 and x3.
const std::array<std::string, 18> GameState::BuffNameStr{
    "PrestigeProfit",    "ShopProfit",     "EquipProfit",   "EquipSpeedUp",    "VIPProfit",       "PrestigeUpProfit",
    "ConsultantProfit",  "MilestonProfit", "PropsProfitx2", "PropsProfitx3",   "ADSBuffProfit",   "SpeedToProfit",
    "SpeedToProfitBuff", "VIPDiscount",    "EquipDiscount", "PropsDiscountx5", "PropsDiscountx3", "AddExtraLevel"};

const std::array<std::string, 16> GameState::GuideTypeName{
    "normal", "milestone", "vip",  "booster",    "rebirth", "turntable", "counselor", "exchangeGoldTickets",
    "chest",  "hunt",      "fame", "UnlockMap2", "InMap2",  "VipSkill",  "invite",    "firstUnlockActivity"};

const std::array<std::string, 3> GameState::CDTypeStrArray{"TreasureHunt", "Turntable", "FreeChest"};

const std::array<std::string, 11> GameState::LanguageType{"EN", "ES",    "IDN", "KO", "FR", "ZH-CN",
                                                          "DE", "ZH-TC", "RU",  "JA", "PT"};

const std::array<std::string, 15> GameState::IsFirstReachStrs{
    "MoneyLevel1", "MoneyLevel2", "MoneyLevel3", "MoneyLevel4",           "MoneyLevel5",
    "Manager_0_1", "Manager_0_2", "Manager_0_3", "Manager_0_4",           "Manager_1_1",
    "Manager_1_2", "Manager_1_3", "Manager_1_4", "isFirstSetDefaultName", "fbTipShow"};

GameState::GameState() = default;
// Declaring only move assignment rules out copying, so the state cannot be duplicated by accident.
GameState& GameState::operator=(GameState&&) noexcept = default;
GameState::~GameState() = default;

WorldType GameState::GetWorldType(int world) {
    // World 0 and any negative number count as the main world, 1 is the underground, and
    // everything from 2 up is an event world.
    return world <= 0 ? WorldType::NormalWorld : world == 1 ? WorldType::SewerWorld : WorldType::ActivityWorld;
}

GuideDictionaryData& GameState::GuideProgress(GuideType guide) {
    // at() throws for a guide that has no name. Since the result is a reference into the
    // dictionary, changes made through it go straight into the state.
    return NewPlayerGuideDic[GuideTypeName.at(static_cast<size_t>(guide))];
}

int GameState::BuriedPoint(std::string_view missionType) {
    return missionType == MissionType::Special ? 1 : missionType == MissionType::Pay ? 2 : 0;
}
