#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

/// The process's log. Safe on any thread.
namespace Log {

enum class Level {
    Info,
    Warning,
    /// Something outside went wrong, such as stored data or a server's reply, and the game goes on.
    Error,
    /// Our own mistake: a missing resource, node path or language key, or a dead Ref. Any fault fails a test.
    Fault,
};

void Write(Level level, std::string_view message);
/// Messages below `level` are not printed. The default is Warning.
void SetThreshold(Level level);
/// The faults logged since the last call.
std::vector<std::string> TakeFaults();
/// Logs as a fault that a callback was ended by an exception.
void Abandoned(std::string_view what, const std::exception& error);
/// The message of a ResourceError that has ended a callback, or "". Pictures, sounds and prefabs are only logged when
/// they are missing, so this is a resource that the game cannot run without, such as a table.
std::string TakeFatalError();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Keeps every message written while it exists, for tests.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    bool Contains(std::string_view text) const;

private:
    friend void Write(Level level, std::string_view message);
    std::string m_Text;
};

}  // namespace Log

/// Runs one callback of the game. If it throws, that is logged as a fault and the frame goes on.
template <class Function>
void Guarded(std::string_view what, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Abandoned(what, error);
    }
}
