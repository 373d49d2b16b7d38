// Measures the game against the goals of docs/performance.md. It takes Google Benchmark's options.

#include <fmt/core.h>

#include <cstdlib>

#include "Measure.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    setenv("SDL_RENDER_VSYNC", "0", true);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench: {}\n", error.what());
        return 1;
    }
    Report::Print();
    // A callback that was abandoned half-way would flatter the figures.
    return Log::TakeFaults().empty() ? 0 : 1;
}
