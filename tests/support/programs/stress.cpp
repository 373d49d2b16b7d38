// The long runs of the random tester and of the damaged saves. The tests run a little of each.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "support/DamagedSaves.h"
#include "support/RandomTester.h"

namespace {

/// A seed's save is the one at its remainder. "" is a new player.
constexpr std::array<const char*, 4> kSaves{"", "started", "mid", "late"};

// Handed to DamagedSaves by the keys and the sprinkles runs alike. The --actions option does not
// change it, as that belongs to taps.
constexpr int kActionsInEachWorld = 150;

// The sprinkles command fills and reads seed and rounds too; actions, trace and shot matter to
// taps alone.
struct TapOptions {
    int seed = 1;
    int rounds = 500;
    int actions = 2000;
    bool trace = false;
    std::string shot;
};

/// Says what is tried before it is tried, so that a crash can be placed. False when it fails.
bool Attempt(const std::string& what, const std::function<void()>& trial) {
    std::cout << what << ": " << std::flush;
    try {
        trial();
        std::cout << "ok" << std::endl;
        return true;
    } catch (const std::exception& error) {
        std::cout << "FAILED: " << error.what() << std::endl;
        // Takes away what the failed trial logged, so that its faults are not left over for the
        // next trial.
        Log::TakeFaults();
        return false;
    }
}

// The seed decides the whole round: the save, the game's random numbers and the tester's choices.
// Seed 6, for example, plays from "mid", as 6 % 4 is 2. Running one seed for one round therefore
// repeats a failure.
void PlayRound(const TapOptions& options, uint64_t seed, std::set<std::string>& panels) {
    GameSetup setup{.save = kSaves[seed % kSaves.size()], .played = true};
    setup.options.seed = seed;
    HeadlessGame game(setup);
    RandomTester tester(game, seed);
    if (options.trace) tester.onAction = [](const std::string& action) { std::cout << action << std::endl; };
    try {
        tester.Play(options.actions);
    } catch (const std::exception&) {
        // The picture must be taken here, while the game still exists, because the exception
        // destroys it on its way out to Attempt, which counts the failure. Each failing round is
        // given the same path.
        if (!options.shot.empty()) game.Shot(options.shot);
        throw;
    }
    // Reached only by a round that did not throw, which is why the summary speaks of the panels
    // that the others showed.
    panels.insert(tester.PanelsSeen().begin(), tester.PanelsSeen().end());
}

// A failed round does not stop the run. With seed 1 and 500 rounds the seeds are 1 to 500, and the
// result is how many of them failed.
int RunTaps(const TapOptions& options) {
    std::set<std::string> panels;
    int failures = 0;
    for (int seed = options.seed; seed < options.seed + options.rounds; ++seed) {
        failures += !Attempt(fmt::format("seed {}", seed), [&] { PlayRound(options, seed, panels); });
    }
    std::cout << fmt::format("{} of {} rounds of {} actions failed. The others showed {} panels: {}\n", failures,
                             options.rounds, options.actions, panels.size(), Strings::Join(panels, " "));
    return failures;
}

// Tries each key with each kind of damage. Both filters are prefixes, and an empty one is a prefix
// of every name, so leaving out both options tries all pairs.
int RunKeys(const std::string& onlyKeys, const std::string& onlyDamage) {
    const DamagedSaves saves(kActionsInEachWorld);
    int trials = 0;
    int failures = 0;
    for (const std::string& key : saves.Keys()) {
        for (size_t kind = 0; kind < DamagedSaves::kDamageNames.size(); ++kind) {
            const std::string_view name = DamagedSaves::kDamageNames[kind];
            if (!key.starts_with(onlyKeys) || !name.starts_with(onlyDamage)) continue;
            ++trials;
            // The index becomes the enum value, so kDamageNames has to list its names in the order
            // of DamagedSaves::Damage.
            failures += !Attempt(fmt::format("{} {}", key, name),
                                 [&] { saves.Try({key}, static_cast<DamagedSaves::Damage>(kind)); });
        }
    }
    std::cout << fmt::format("{} of {} damaged saves failed.\n", failures, trials);
    return failures;
}

// Passes the full list of keys each time and varies only the seed, so a failing round can be
// repeated from the seed that Attempt printed.
int RunSprinkles(int firstSeed, int rounds) {
    const DamagedSaves saves(kActionsInEachWorld);
    int failures = 0;
    for (int seed = firstSeed; seed < firstSeed + rounds; ++seed) {
        failures += !Attempt(fmt::format("seed {}", seed),
                             [&] { saves.Try(saves.Keys(), DamagedSaves::Damage::Sprinkled, seed); });
    }
    std::cout << fmt::format("{} of {} damaged saves failed.\n", failures, rounds);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    TapOptions options;
    std::string onlyKeys;
    std::string onlyDamage;
    bool verbose = false;

    CLI::App app("Tries to break Tillhold. Build it with the sanitizers.");
    // Has to come before the subcommands are added, since they inherit it when they are created.
    // It lets --verbose stand after the command's name as well as before it.
    app.require_subcommand(1)->fallthrough();
    app.add_flag("--verbose", verbose, "Print the whole log, and not only its faults");
    CLI::App* taps = app.add_subcommand("taps", "Play at random, from a new game and each of the three saves in turn");
    CLI::App* sprinkles = app.add_subcommand("sprinkles", "Start the game with a few values damaged all over its save");
    // The two commands can share these fields because exactly one command is accepted in a run.
    for (CLI::App* command : {taps, sprinkles}) {
        command->add_option("--seed", options.seed, "The first round's; each takes the next")->capture_default_str();
        command->add_option("--rounds", options.rounds)->capture_default_str();
    }
    taps->add_option("--actions", options.actions, "In each round")->capture_default_str();
    taps->add_flag("--trace", options.trace, "Print each action before it is done");
    taps->add_option("--shot", options.shot, "Write a PNG of the screen on which a round fails");
    CLI::App* keys = app.add_subcommand("keys", "Start the game with each stored key in turn damaged in each way");
    keys->add_option("--key", onlyKeys, "Only the keys that start with this");
    keys->add_option("--damage", onlyDamage, "Only this kind");
    CLI11_PARSE(app, argc, argv);
    Log::SetThreshold(verbose ? Log::Level::Info : Log::Level::Fault);

    try {
        // The count is reduced to 0 or 1, since an exit status commonly keeps only eight bits and
        // 256 failures would read as success.
        if (sprinkles->parsed()) return RunSprinkles(options.seed, options.rounds) == 0 ? 0 : 1;
        return (taps->parsed() ? RunTaps(options) : RunKeys(onlyKeys, onlyDamage)) == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        // Attempt handles the exceptions of the trials, so one that arrives here was thrown
        // outside them, for instance while DamagedSaves was being set up.
        std::cerr << "stress: " << error.what() << '\n';
        return 1;
    }
}
