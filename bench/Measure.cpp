/*
 * Reads the wall clock and the thread's CPU clock as pairs of milliseconds, ranks such pairs, and
 * gathers the report's rows in one shared string, in the order of the Add calls, until Print
 * writes them out.
 */
#include "Measure.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>

namespace {

std::string rows;

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

std::string Rounded(double value) { return value >= 100 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value); }

}  // namespace

Elapsed Now() { return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_THREAD_CPUTIME_ID)}; }

Elapsed Percentile(const std::vector<Elapsed>& samples, double share) {
    // Each clock is sorted by itself, so the two results can come from different samples. The rank
    // is rounded down: the median of four is the second smallest.
    const auto on = [&](double Elapsed::*clock) {
        std::vector<Elapsed> sorted = samples;
        std::ranges::sort(sorted, {}, clock);
        return sorted.at(static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))).*clock;
    };
    return {on(&Elapsed::wall), on(&Elapsed::own)};
}

namespace Report {

void Add(const std::string& what, double measured, double goal, const std::string& unit, const std::string& note) {
    // The goal is compared before rounding, so 2.004 against 2 prints as 2 and still fails.
    rows += fmt::format("| {} | {}{} | {}{} | {} | {} |\n", what, Rounded(goal), unit, Rounded(measured), unit,
                        measured <= goal ? "yes" : "**no**", note);
}

void Add(const std::string& what, Elapsed measured, double goalMilliseconds, const std::string& note) {
    Add(what, measured.wall, goalMilliseconds, " ms",
        fmt::format("{} ms of CPU{}{}", Rounded(measured.own), note.empty() ? "" : "; ", note));
}

void Print() { fmt::print("\n| what | goal | measured | met | notes |\n|---|---|---|---|---|\n{}", rows); }

}  // namespace Report
