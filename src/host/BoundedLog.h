#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace spdlog {
class logger;
}

/// A file of dated lines that never takes more than half a megabyte: when it is half that, it replaces its one
/// predecessor ("name.1.log") and starts again. Safe on any thread.
class BoundedLog {
public:
    /// A file that cannot be opened is reported once, and its lines are dropped.
    explicit BoundedLog(const std::filesystem::path& file);
    ~BoundedLog();

    /// A very long line is cut short.
    void Write(std::string_view line);

private:
    std::shared_ptr<spdlog::logger> m_Logger;
};
