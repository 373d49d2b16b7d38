// The rules that work on the largest numbers, and the save.

#include <fmt/core.h>

#include "Measure.h"
#include "WindowedGame.h"
#include "engine/storage/Preferences.h"
#include "game/controller/GameController.h"
#include "production/rules/LinePricing.h"
#include "state/GameDataUtils.h"
#include "world/hub/MapRoot.h"

namespace {

/// What a press of the MAX button does, the rows' new texts included.
void PriceMax(benchmark::State& state) {
    constexpr int kLevel = 20'000;
    // The money buys this many levels of the dearest line, and far more of the others.
    constexpr int kAffordableLevels = 1000;
    HeadlessGame game({.played = true});
    for (ProductionData& line : GameDataUtils.m_ProductionData) {
        line.Active = true;
        line.Level = kLevel + kAffordableLevels;
        // The first refresh gives the line's cost at level 21,000, which the money is raised to if
        // it is less; the second brings the cost back in step with level 20,000, where the presses
        // start.
        LinePricing::RefreshCosts(line);
        GameDataUtils.m_CurrentMoney = std::max(GameDataUtils.m_CurrentMoney, line.Cost);
        line.Level = kLevel;
        LinePricing::RefreshCosts(line);
    }
    const auto presses = Sample(state, [] { Game().ChangeExpand(LinePricing::kMax); });
    // Counted after the timing, for the note alone. Each line is quoted against the whole of the
    // money, so the sum is not what one purse could buy in all the lines together.
    int levels = 0;
    for (const ProductionData& line : GameDataUtils.m_ProductionData) {
        levels += LinePricing::Quote(line, LinePricing::kMax, GameDataUtils.m_CurrentMoney).levels;
    }
    Report::Add(
        "MAX priced for ten lines at level 20,000", Median(presses), 4,
        fmt::format("{} digits of money buy {} levels", GameDataUtils.m_CurrentMoney.ToString().size(), levels));
}
MEASURE(PriceMax, 100);

/// Only what has changed is written, so the stored save is deleted before each.
void FullSave(benchmark::State& state) {
    GameSetup setup{.played = true};
    setup.options.durableCommits = true;
    HeadlessGame game(setup);
    const auto saves = Sample(state, [] {
        // The deletion is inside the timed work, so its cost is part of each sample. A commit that
        // fails throws, so that a save that was not written never counts as a quick one.
        Preferences::DeleteAll();
        Game().SaveInOffline();
        if (!Preferences::Commit()) throw std::runtime_error("the save was not written");
    });
    Report::Add("a full save, on disk", Median(saves), 10,
                fmt::format("{} keys; the longest took {:.1f} ms", Preferences::Keys().size(), Longest(saves).wall));
}
MEASURE(FullSave, 100);

void OfflineEarnings(benchmark::State& state) {
    constexpr int64_t kMinute = 60;
    // 3653 days are ten years with three leap days, 315,619,200 seconds.
    constexpr int64_t kTenYears = kMinute * 60 * 24 * 3653;
    constexpr double kNoise = 1.1;
    HeadlessGame game({.played = true});
    const auto earn = [](int64_t seconds) {
        return Time([seconds] {
            Game().m_MapRoot->ReduceAllBuffTime(seconds, seconds);
            // Nothing uses the result, so without this the compiler might drop the calculation.
            benchmark::DoNotOptimize(MapRoot::CaculateOfflineMoney(seconds));
        });
    };
    std::vector<Elapsed> minutes;
    std::vector<Elapsed> decades;
    Sample(state, [&] {
        // Both spans are timed in each iteration, so a change of load falls on both medians.
        minutes.push_back(earn(kMinute));
        decades.push_back(earn(kTenYears));
    });
    const double minute = Median(minutes).wall;
    const double decade = Median(decades).wall;
    // The goal is a ratio, so it holds on a machine of any speed: 10.8 µs against 10 µs is 1.08
    // and passes, 11.2 µs is 1.12 and does not.
    Report::Add("offline earnings, ten years against one minute", decade / minute, kNoise, " x",
                fmt::format("{:.1f} µs against {:.1f} µs", decade * 1000, minute * 1000));
}
MEASURE(OfflineEarnings, 2000);

}  // namespace
