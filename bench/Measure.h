#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

/// A span of time in milliseconds. `own` leaves out other threads and waiting, so it holds on a busy machine too.
struct Elapsed {
    double wall = 0;
    double own = 0;

    Elapsed operator-(Elapsed earlier) const { return {wall - earlier.wall, own - earlier.own}; }
};

/// The readings of both clocks.
Elapsed Now();

template <class Work>
Elapsed Time(Work&& work) {
    const Elapsed start = Now();
    work();
    return Now() - start;
}

/// The time that `share` of the samples do not exceed, on each clock.
Elapsed Percentile(const std::vector<Elapsed>& samples, double share);
inline Elapsed Median(const std::vector<Elapsed>& samples) { return Percentile(samples, 0.5); }
inline Elapsed Longest(const std::vector<Elapsed>& samples) { return Percentile(samples, 1); }

/// Times `work` once for each iteration of a benchmark that uses manual time.
template <class Work>
std::vector<Elapsed> Sample(benchmark::State& state, Work&& work) {
    std::vector<Elapsed> samples;
    for ([[maybe_unused]] const auto iteration : state) {
        samples.push_back(Time(work));
        state.SetIterationTime(samples.back().wall / 1000);
    }
    return samples;
}

/// Registers a benchmark that runs once, for so many iterations, and times them itself.
#define MEASURE(function, iterations) \
    BENCHMARK(function)->Iterations(iterations)->UseManualTime()->Unit(benchmark::kMillisecond)

/// The table of goals that ends the output, in Markdown.
namespace Report {

void Add(const std::string& what, double measured, double goal, const std::string& unit, const std::string& note = {});
/// The goal is for the wall clock; the note gives the thread's own time too.
void Add(const std::string& what, Elapsed measured, double goalMilliseconds, const std::string& note = {});
void Print();

}  // namespace Report
