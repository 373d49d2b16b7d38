/*
 * Plays one game, keeps its saved folder, and then tries how the game copes with damaged copies of
 * it. The constructor makes the save and notes its time, keys and three figures. Try spoils keys
 * in a fresh copy, starts the game there and compares those figures, so no trial touches the save
 * that the next one copies. The damage goes from DamageKey, which looks at the stored type,
 * through DamageText, which tells JSON from plain text, to DamagedInside, which walks down to the
 * single values.
 */
#include "support/DamagedSaves.h"

#include <climits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/RandomTester.h"

namespace {

using Damage = DamagedSaves::Damage;

constexpr int kActionsAfterDamage = 20;
constexpr int kUnderground = 1;
constexpr int kEventWorld = GameState::ActivityScenes.front();

ServiceOptions OptionsFor(const TempFolder& folder, DateTime now) {
    ServiceOptions options = HeadlessEngine::DefaultOptions();
    options.dataFolder = folder.Path();
    options.virtualStart = now;
    return options;
}

/// Only the right type ignores the fallback.
bool HoldsText(const std::string& key) { return Preferences::GetString(key, "a") == Preferences::GetString(key, "b"); }
bool HoldsInt(const std::string& key) { return Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1); }

/// What a sprinkling does to one value: mostly nothing.
std::optional<Damage> Sprinkle() {
    // Sprinkled is not among the kinds, so the callers can call themselves again with the result
    // and are sure to end.
    constexpr std::array kKinds{Damage::TooHigh, Damage::TooLow, Damage::Zeroed, Damage::Scrambled};
    constexpr int kSpared = 60;
    // Rolls 0 to 3 pick a kind and the others spare the value, so about one value in sixteen is
    // spoilt.
    const size_t roll = Random::Range(0, kSpared + static_cast<int>(kKinds.size()));
    return roll < kKinds.size() ? std::optional(kKinds[roll]) : std::nullopt;
}

int WrongNumber(Damage damage) {
    switch (damage) {
        case Damage::TooHigh: return INT_MAX;
        case Damage::TooLow: return INT_MIN;
        case Damage::Scrambled: return 77;
        default: return 0;
    }
}

// Rebuilds arrays and objects with the same names and lengths, so only the values at the bottom
// differ. Under Sprinkled each of those draws its own roll.
JsonValue DamagedInside(const JsonValue& value, Damage damage) {
    if (value.IsArray()) {
        JsonArray items;
        for (const JsonValue& item : value.AsArray()) items.Add(DamagedInside(item, damage));
        return items;
    }
    if (value.IsObject()) {
        JsonObject members;
        for (const auto& [name, member] : value.AsObject()) members.Set(name, DamagedInside(member, damage));
        return members;
    }
    if (damage == Damage::Sprinkled) {
        const std::optional<Damage> kind = Sprinkle();
        return kind ? DamagedInside(value, *kind) : value;
    }
    if (value.IsBool()) return damage == Damage::Scrambled ? !value.AsBool() : value.AsBool();
    if (value.IsNumber()) return WrongNumber(damage);
    if (!BigInteger::Parse(value.AsString())) return damage == Damage::Scrambled ? JsonValue("rubbish") : value;
    // A number kept as text may exceed an int, so the extremes get 400 more zeros: TooHigh becomes
    // 2147483647 and the zeros, 410 digits, which is more than a double can hold.
    const bool isExtreme = damage == Damage::TooHigh || damage == Damage::TooLow;
    return std::to_string(WrongNumber(damage)) + std::string(isExtreme ? 400 : 0, '0');
}

void DamageText(const std::string& key, Damage damage) {
    const std::string text = Preferences::GetString(key);
    if (damage == Damage::Truncated) return Preferences::SetString(key, text.substr(0, text.size() / 2));
    if (damage == Damage::Mistyped) return Preferences::SetInt(key, 7);
    const std::optional<JsonValue> json = JsonValue::Parse(text);
    // A text such as "123" also parses as JSON, but as a bare number. It is treated as text here,
    // so that it can take the oversized values too.
    const bool isSection = json && (json->IsArray() || json->IsObject());
    Preferences::SetString(key, DamagedInside(isSection ? *json : JsonValue(text), damage).ToString());
}

void DamageKey(const std::string& key, Damage damage) {
    if (damage == Damage::Emptied) return Preferences::SetString(key, "");
    if (HoldsText(key)) return DamageText(key, damage);
    if (damage == Damage::Sprinkled) {
        if (const std::optional<Damage> kind = Sprinkle()) DamageKey(key, *kind);
        return;
    }
    // A number has no half to keep, so cutting it short means losing the key.
    if (damage == Damage::Truncated) return Preferences::DeleteKey(key);
    if (damage == Damage::Mistyped) return Preferences::SetString(key, "seven");
    const int wrong = WrongNumber(damage);
    // What is neither text nor int is taken for a float. INT_MAX becomes about 2.1e29, which is
    // huge but still finite in a float.
    HoldsInt(key) ? Preferences::SetInt(key, wrong) : Preferences::SetFloat(key, static_cast<float>(wrong) * 1e20f);
}

/// Besides the main world. A key that belongs to one world ends in its number.
std::vector<int> WorldsOf(const std::vector<std::string>& keys) {
    // Several keys get the tour of both other worlds. A single key that ends in 0 needs none, as
    // Try has toured the main world by then. The list must not be empty.
    if (keys.size() > 1) return {kUnderground, kEventWorld};
    if (keys.front().ends_with('0')) return {};
    return {keys.front().ends_with('1') ? kUnderground : kEventWorld};
}

}  // namespace

DamagedSaves::DamagedSaves(int actionsInEachWorld) {
    HeadlessGame game({.options = OptionsFor(m_Folder, *HeadlessEngine::DefaultOptions().virtualStart)});
    RandomTester tester(game, 1);
    for (const int world : {kUnderground, 0, kEventWorld, 0}) {
        tester.GoHome();
        game.GoToWorld(world);
        tester.Fidget(actionsInEachWorld);
    }
    // Random play may have wandered off, and the figures below must be those of the world that a start enters.
    tester.GoHome();
    if (GameDataUtils.CurrentWorld != 0) game.GoToWorld(0);
    game.GetEngine().Quit();
    m_SavedAt = Clock::UtcNow();
    m_Keys = Preferences::Keys();
    m_Diamonds = GameDataUtils.m_CurrentDiamondNum;
    m_Rebirths = GameDataUtils.m_ReSetCount;
    m_FirstLineLevel = GameDataUtils.m_ProductionData.at(0).Level;
}

void DamagedSaves::Try(const std::vector<std::string>& keys, Damage damage, int seed) const {
    const TempFolder folder;
    copy(m_Folder.Path(), folder.Path(), std::filesystem::copy_options::recursive);
    const ServiceOptions options = OptionsFor(folder, m_SavedAt.AddHours(1));
    bool isSectionCut = false;
    {
        // The block ends these services before the game below opens the same folder.
        const Services services(options);
        // Has to be read before the damage. Only the first key is looked at, and only a text that
        // starts as a JSON array or object counts.
        isSectionCut = damage == Damage::Truncated && Preferences::GetString(keys.front()).find_first_of("[{") == 0;
        Random::Seed(seed);
        for (const std::string& key : keys) DamageKey(key, damage);
    }

    const Log::Capture log;
    HeadlessGame game({.save = "", .options = options});
    const auto expectKept = [&](const std::string& key, int found, int saved) {
        if (found == saved || std::ranges::find(keys, key) != keys.end()) return;
        throw std::runtime_error(fmt::format("{} was whole, yet {} became {}", key, saved, found));
    };
    expectKept("m_CurrentDiamondNum", GameDataUtils.m_CurrentDiamondNum, m_Diamonds);
    expectKept("UserData0", GameDataUtils.m_ReSetCount, m_Rebirths);
    expectKept("UserProductionData0", GameDataUtils.m_ProductionData.at(0).Level, m_FirstLineLevel);

    RandomTester tester(game, seed);
    tester.Tour();
    for (const int world : WorldsOf(keys)) {
        game.GoToWorld(world);
        tester.Tour();
    }
    // Comes after the tours, so a message that is logged on entering a world counts as well.
    if (isSectionCut && !log.Contains(keys.front())) throw std::runtime_error("the log does not name the damaged key");
    tester.Fidget(kActionsAfterDamage);
    // The second start runs on what the game itself wrote after the damage.
    game.Restart();
    tester.Fidget(1);
}
