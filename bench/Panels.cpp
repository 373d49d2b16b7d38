// Every panel of the gallery is opened twice, with every frame drawn.

#include <fmt/core.h>

#include <map>
#include <optional>
#include <set>

#include "Measure.h"
#include "WindowedGame.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"
#include "support/Gallery.h"

namespace {

/// A panel pops up in this time, so its pictures have been rasterised by then.
constexpr float kOpeningSeconds = 0.25f;

/// The longest frame from the home screen to the open panel. It holds the open operation and all the drawing but the
/// filling of the pixels, which is a graphics card's work.
Elapsed LongestFrameOfOpening(WindowedGame& game, const Gallery::Exhibit& exhibit) {
    std::vector<Elapsed> frames;
    Elapsed start = Now();
    game.afterFrame = [&] {
        game.window.Present();
        frames.push_back(Now() - start);
        game.FinishDrawing();
        start = Now();
    };
    exhibit.open(game);
    game.Wait(kOpeningSeconds);
    game.afterFrame = nullptr;
    return Longest(frames);
}

using Openings = std::map<std::string, Elapsed>;

/// Measures the panels of a world that no other world has shown yet.
void OpenPanelsOf(int world, Openings& first, Openings& again) {
    std::optional<WindowedGame> game;
    for (const Gallery::Exhibit& exhibit : Gallery::Exhibits()) {
        if (!(exhibit.worlds >> world & 1) || first.contains(exhibit.panel)) continue;
        for (Openings* openings : {&first, &again}) {
            if (!game) {
                game.emplace();
                game->SettleAtHome();
                if (Gallery::kFestivals >> world & 1) GameDataUtils.m_CurrentActivityID = world;
                if (world != 0) game->GoToWorld(world);
            }
            game->SettleAtHome();
            game->Draw();
            (*openings)[exhibit.panel] = LongestFrameOfOpening(*game, exhibit);
            if (!exhibit.isLasting) continue;
            game.reset();
            break;
        }
    }
}

void ReportSlowest(const std::string& what, const Openings& openings, double goal) {
    std::vector<Elapsed> times;
    for (const auto& [panel, time] : openings) times.push_back(time);
    const auto slowest = std::ranges::max_element(openings, {}, [](const auto& entry) { return entry.second.wall; });
    const auto over = std::ranges::count_if(times, [goal](Elapsed time) { return time.wall > goal; });
    Report::Add(what, Longest(times), goal,
                fmt::format("{}; {} of {} are over, the median is {:.1f} ms", slowest->first, over, times.size(),
                            Median(times).wall));
}

void OpenPanels(benchmark::State& state) {
    Openings first;
    Openings again;
    Sample(state, [&] {
        for (const int world : {0, 1, 2}) OpenPanelsOf(world, first, again);
    });
    for (const auto& [panel, time] : first) {
        const Elapsed second = again.contains(panel) ? again.at(panel) : Elapsed{};
        fmt::print("  {:40} {:5.1f} ms ({:5.1f} of CPU), then {:5.1f} ({:5.1f})\n", panel, time.wall, time.own,
                   second.wall, second.own);
    }
    ReportSlowest("opening a panel for the first time, the slowest", first, 33);
    ReportSlowest("opening it again, the slowest", again, 8);
}
MEASURE(OpenPanels, 1);

}  // namespace
