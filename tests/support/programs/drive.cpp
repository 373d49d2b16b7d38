// Runs the real game with no window, on a virtual clock, one command per line from standard input.

#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/controller/GameController.h"
#include "support/Guides.h"
#include "support/HeadlessGame.h"

namespace {

// Shown below the options in the program's help. A command added to either table below needs its
// line here too, as nothing ties the two together.
constexpr const char* kCommands = R"(Commands, one to a line; quote a path that holds spaces:
  wait S | until PATH [S]                 run S seconds of frames; run until PATH is visible
  tap PATH | tap X Y | hold PATH S        real pointer events; X and Y from the top left of 1080 x 1920
  drag X Y X Y S | wheel X Y N | key NAME
  away S                                  lose the focus for S seconds
  clock S                                 turn the device's clock by S seconds while the game runs on
  text PATH | tree [PATH]                 print the visible texts; print the visible nodes
  money N | diamonds N | tickets N        grant, in stored units: money 1000 shows as 1, and 5e12 will do too
  top | home                              print the current panel's name; run until the home screen takes taps
  world N | restart [S]                   travel to a world; quit, and start again S seconds later
  guide [hole|outside]                    follow the guide that is showing to its end; or take one step of it
  save FILE                               write the game as a file for tests/saves
  show PREFAB                             put a copy of a prefab on the screen
  shot FILE                               write a PNG)";

/// The words of one command after its name.
class Arguments {
public:
    // Words in double quotes may hold spaces: tap "Top Bar/Button" gives the single argument Top
    // Bar/Button.
    explicit Arguments(std::istream& line) {
        for (std::string word; line >> std::quoted(word);) m_Words.push_back(word);
    }

    size_t Count() const { return m_Words.size(); }
    // Throws for a missing word, so the commands can ask for their arguments without counting them
    // first; RunScript reports the error.
    const std::string& Word(size_t index) const {
        if (index >= Count()) throw std::runtime_error("an argument is missing");
        return m_Words[index];
    }
    double Number(size_t index) const {
        const auto number = Strings::ParseDouble(Word(index));
        if (!number) throw std::runtime_error(Word(index) + " is not a number");
        return *number;
    }
    float Float(size_t index) const { return static_cast<float>(Number(index)); }
    /// Exact for digits, and for digits with an exponent.
    BigInteger Amount(size_t index) const {
        // For 5e12 the parts are 5 and 12, which gives 5 times 10 to the power of 12; 1000 has one
        // part and an exponent of 0. `exponent` is an optional, so `!exponent` asks whether
        // parsing failed, not whether the value is zero. A second e, as in 5e1e2, is refused.
        const auto parts = Strings::Split(Word(index), 'e');
        const auto digits = BigInteger::Parse(parts[0]);
        const auto exponent = parts.size() == 1 ? 0 : Strings::ParseInt(parts[1]);
        if (!digits || !exponent || parts.size() > 2) throw std::runtime_error(Word(index) + " is not an amount");
        return *digits * BigInteger::Pow(10, *exponent);
    }
    // Takes two words, so what follows a point starts two places on: drag has its points at 0 and
    // 2 and its seconds at 4.
    Vec2 Point(size_t index) const { return {Float(index), Float(index + 1)}; }

private:
    std::vector<std::string> m_Words;
};

using Commands = std::map<std::string, std::function<void(const Arguments&)>>;

// The commands hold the game by reference, so it must outlive the table. `shotSize` is copied,
// since the parameter is gone by the time a command runs.
Commands EngineCommands(HeadlessEngine& game, Vec2 shotSize) {
    return {
        {"wait", [&](const Arguments& a) { game.Wait(a.Float(0)); }},
        {"until", [&](const Arguments& a) { game.Until(a.Word(0), a.Count() > 1 ? a.Float(1) : 60); }},
        {"tap", [&](const Arguments& a) { a.Count() > 1 ? game.Tap(a.Point(0)) : game.Tap(a.Word(0)); }},
        {"hold", [&](const Arguments& a) { game.Hold(a.Word(0), a.Float(1)); }},
        {"drag", [&](const Arguments& a) { game.Drag(a.Point(0), a.Point(2), a.Float(4)); }},
        {"wheel", [&](const Arguments& a) { game.Wheel(a.Point(0), a.Float(2)); }},
        {"key", [&](const Arguments& a) { game.Key(a.Word(0)); }},
        {"away", [&](const Arguments& a) { game.Away(a.Number(0)); }},
        {"clock", [](const Arguments& a) { Clock::Turn(TimeSpan::FromSeconds(a.Number(0))); }},
        {"text", [&](const Arguments& a) { std::cout << game.TextOf(a.Word(0)) << std::endl; }},
        {"tree", [&](const Arguments& a) { std::cout << game.Tree(a.Count() > 0 ? a.Word(0) : "") << std::flush; }},
        {"show", [&](const Arguments& a) { game.Show(a.Word(0)); }},
        {"shot",
         [&, shotSize](const Arguments& a) { game.Shot(a.Word(0), Truncate(shotSize.x), Truncate(shotSize.y)); }},
    };
}

Commands GameCommands(HeadlessGame& game) {
    return {
        {"money", [](const Arguments& a) { GameController::ADDMoney(a.Amount(0)); }},
        {"diamonds", [](const Arguments& a) { GameController::AddDiamond(Truncate(a.Number(0))); }},
        {"tickets", [](const Arguments& a) { GameController::AddGoldTicket(Truncate(a.Number(0))); }},
        {"top", [&](const Arguments&) { std::cout << game.Top() << std::endl; }},
        {"home", [&](const Arguments&) { game.RunToHome(); }},
        {"guide",
         [&](const Arguments& a) {
             // Any word but "outside" aims at the hole. The casts to void give both arms the same
             // type and drop their results, so a step that could not be taken is not reported as a
             // failure.
             a.Count() > 0
                 ? void(Guides::TakeStep(game, a.Word(0) == "outside" ? Guides::Aim::Outside : Guides::Aim::Hole))
                 : void(Guides::Follow(game));
         }},
        {"world", [&](const Arguments& a) { game.GoToWorld(Truncate(a.Number(0))); }},
        {"restart", [&](const Arguments& a) { game.Restart(a.Count() > 0 ? a.Number(0) : 0); }},
        {"save", [&](const Arguments& a) { game.WriteSave(a.Word(0)); }},
    };
}

/// Stops at the first command that fails.
bool RunScript(const Commands& commands) {
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string name;
        // Blank lines and lines whose first word starts with # are skipped. The end of the input
        // counts as success.
        if (!(words >> name) || name.starts_with('#')) continue;
        try {
            const auto command = commands.find(name);
            if (command == commands.end()) throw std::runtime_error("there is no such command");
            // The name has already been read from the stream, so Arguments collects only the words
            // after it.
            command->second(Arguments(words));
        } catch (const std::exception& error) {
            std::cerr << "drive: " << line << ": " << error.what() << '\n';
            return false;
        }
    }
    return true;
}

Vec2 ParseSize(const std::string& text) {
    const auto sides = Strings::Split(text, 'x');
    // Anything malformed becomes 0, so one test below refuses it along with sizes that are too
    // small: 540 alone gives 0 and 0, and 540xabc gives 540 and 0. Each side may be at most 8192.
    const auto side = [&](size_t i) { return sides.size() == 2 ? Strings::ParseInt(sides[i]).value_or(0) : 0; };
    if (std::min(side(0), side(1)) < 1 || std::max(side(0), side(1)) > 8192) {
        throw std::runtime_error("--size should be like 540x960");
    }
    return {static_cast<float>(side(0)), static_cast<float>(side(1))};
}

}  // namespace

// Reads the options, builds the game, runs the script from standard input and shuts the game down.
// The exit status is 0 only if the script ran to its end and the log holds no faults.
int main(int argc, char** argv) {
    ServiceOptions options = HeadlessEngine::DefaultOptions();
    std::string data;
    std::string now = "2026-03-02T09:00:00Z";
    std::string size = "540x960";
    std::string from;
    std::string scene;
    int fps = HeadlessEngine::kFramesPerSecond;
    bool verbose = false;

    CLI::App app("Plays Tillhold with no window, on a virtual clock.");
    app.footer(kCommands);
    app.add_option("--data", data, "The data folder; a temporary one by default");
    app.add_option("--from", from, "Fill an empty data folder from this save: started, mid or late");
    // Binds the option to the value inside the optional, so DefaultOptions must already have given
    // it a seed.
    app.add_option("--seed", *options.seed, "The seed of the random numbers");
    app.add_option("--now", now, "When the clock starts")->capture_default_str();
    app.add_option("--size", size, "The size of the pictures")->capture_default_str();
    app.add_option("--locale", options.systemLanguage, "The device's language, such as de or zh_TW");
    app.add_option("--fps", fps, "Run this many frames a second, as a slow machine does")
        ->capture_default_str()
        ->check(CLI::Range(1, HeadlessEngine::kFramesPerSecond));
    app.add_option("--scene", scene, "Run this scene in place of the game");
    app.add_flag("--verbose", verbose, "Print the whole log");
    // This macro returns from main by itself, after printing the help or the error, so no game is
    // started for --help or for an option that cannot be read.
    CLI11_PARSE(app, argc, argv);

    try {
        if (verbose) Log::SetThreshold(Log::Level::Info);
        options.dataFolder = data;
        options.virtualStart = DateTime::Parse(now, "yyyy-MM-ddTHH:mm:ssZ");
        if (!options.virtualStart) throw std::runtime_error("--now should be like 2026-03-02T09:00:00Z");

        // The options must be complete by now, since the game is built from them.
        HeadlessGame game({.save = from, .played = true, .stopAtTitle = true, .options = options});
        game.SetFrameRate(fps);
        if (!scene.empty()) game.LoadScene(scene);
        Commands commands = EngineCommands(game, ParseSize(size));
        // `merge` leaves out names that the table already has, so an engine command would win over
        // a game command of the same name.
        commands.merge(GameCommands(game));
        const bool done = RunScript(commands);
        // Quitting comes before the result is looked at, so that a failed script also ends the
        // game in the regular way.
        game.GetEngine().Quit();
        if (!done) return 1;
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << '\n';
        return 1;
    }
    // The game was destroyed at the end of the try block, so faults logged while it was being torn
    // down are counted here as well. They fail the run even when each command succeeded.
    if (Log::TakeFaults().empty()) return 0;
    std::cerr << "drive: the log above holds faults of resources or lifetimes\n";
    return 1;
}
