/*
 * Sends each message to three places under one mutex: the list of faults, the live captures and,
 * from the threshold up, stderr. Faults and the fatal error wait in the shared State until a Take
 * function empties them.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

#include "engine/core/Resources.h"

namespace Log {
namespace {

constexpr size_t kMaxKeptFaults = 100;

struct State {
    State() { logger.set_pattern("%H:%M:%S %^%l%$ %v"); }

    std::mutex mutex;
    // The sink does no locking of its own (`_st`); Write calls it with `mutex` held.
    spdlog::logger logger{"tillhold", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    Level threshold = Level::Warning;
    std::vector<std::string> faults;
    std::string fatalError;
    std::vector<Capture*> captures;
};

State& TheLog() {
    // Built on first use, so static initializers elsewhere can log too.
    static State state;
    return state;
}

spdlog::level::level_enum ToSpdlog(Level level) {
    switch (level) {
        case Level::Info: return spdlog::level::info;
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        case Level::Fault: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void Write(Level level, std::string_view message) {
    State& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    // The threshold does not matter here. From the 101st waiting fault on, messages are still
    // captured and printed but not kept.
    if (level == Level::Fault && log.faults.size() < kMaxKeptFaults) log.faults.emplace_back(message);
    for (Capture* capture : log.captures) capture->m_Text.append(message).push_back('\n');
    if (level >= log.threshold) log.logger.log(ToSpdlog(level), "{}", message);
}

void SetThreshold(Level level) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().threshold = level;
}

std::vector<std::string> TakeFaults() {
    const std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().faults, {});
}

void Abandoned(std::string_view what, const std::exception& error) {
    // Must come before the lock: Fault takes the same mutex in Write, and a std::mutex locked
    // twice by one thread can deadlock.
    Fault("{} was abandoned: {}", what, error.what());
    const std::scoped_lock lock(TheLog().mutex);
    if (dynamic_cast<const ResourceError*>(&error)) TheLog().fatalError = error.what();
}

std::string TakeFatalError() {
    const std::scoped_lock lock(TheLog().mutex);
    return std::exchange(TheLog().fatalError, {});
}

Capture::Capture() {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().captures.push_back(this);
}

Capture::~Capture() {
    const std::scoped_lock lock(TheLog().mutex);
    // Write would otherwise append to a destroyed capture.
    std::erase(TheLog().captures, this);
}

bool Capture::Contains(std::string_view text) const {
    const std::scoped_lock lock(TheLog().mutex);
    return m_Text.find(text) != std::string::npos;
}

}  // namespace Log
