#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "Measure.h"
#include "WindowedGame.h"
#include "engine/scene/Camera.h"
#include "game/controller/GameController.h"
#include "state/GameDataUtils.h"

namespace {

constexpr int kWorldChanges = 50;
constexpr int kSecondsOfPlay = 2 * 60 * 60;
constexpr double kMegabyte = 1 << 20;

/// A line of the process's status, such as the resident size.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024 / kMegabyte;
}

/// So that the benchmarks before this one do not count.
void ForgetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5;
}

double MedianOf(std::span<const double> readings) {
    std::vector<double> sorted(readings.begin(), readings.end());
    std::nth_element(sorted.begin(), sorted.begin() + std::ssize(sorted) / 2, sorted.end());
    return sorted[sorted.size() / 2];
}

double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// Looks up and down the tower, buys what it can, and visits a page of the menu.
void PlayVisit(WindowedGame& game, int seconds) {
    const int end = Game().CurrentTime() + seconds;
    game.SettleAtHome();
    for (const float notches : {8, 8, 8, 8, -32}) {
        game.Wheel(kScreenSize / 2, notches);
        game.Wait(1);
        game.Draw();
        for (const char* button : {"LevelUpButton", "UnLockButton"}) {
            if (game.CanTap(button)) game.Tap(button);
        }
    }
    game.SettleAtHome();
    Game().OpenUIUpgradePanel("vip", true);
    game.Wait(1);
    game.Draw();
    game.SettleAtHome();
    game.Wait(static_cast<float>(end - Game().CurrentTime()));
    game.Draw();
}

void Memory(benchmark::State& state) {
    ForgetPeak();
    WindowedGame game;
    std::vector<double> heapAtHome;
    Sample(state, [&] {
        for (const int world : {1, 0}) {
            game.GoToWorld(world);
            PlayVisit(game, kSecondsOfPlay / kWorldChanges);
        }
        heapAtHome.push_back(HeapMegabytes());
    });
    Report::Add("memory, the most that was resident", StatusMegabytes("VmHWM:"), 250, " MB",
                fmt::format("{:.0f} MB of it are shared libraries and other files", StatusMegabytes("RssFile:")));

    // The first visits fill the caches. What the graphics driver holds for its last frames makes one reading differ
    // from the next by up to 4 MB, so each end is the median of five visits.
    constexpr size_t kWarmVisits = 4;
    constexpr size_t kVisitsAtEachEnd = 5;
    const std::span<const double> readings(heapAtHome);
    const double early = MedianOf(readings.subspan(kWarmVisits, kVisitsAtEachEnd));
    const double late = MedianOf(readings.last(kVisitsAtEachEnd));
    Report::Add(
        "heap growth over two hours and 50 world changes", late - early, 1, " MB",
        fmt::format("{:.1f} MB after 10 to 18 changes, {:.1f} MB after 42 to 50; medians of five visits", early, late));
}
MEASURE(Memory, kWorldChanges / 2);

}  // namespace
