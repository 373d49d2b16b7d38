/*
 * Lines go to a rotating spdlog file, each with the engine clock's time in front; if the file
 * could not be opened, Write does nothing.
 */
#include "host/BoundedLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

// The current file and its one predecessor may each reach 256 KiB, which together makes 512 KiB.
constexpr size_t kMaxFileBytes = 256 << 10;
constexpr size_t kMaxLineLength = 8000;

}  // namespace

BoundedLog::BoundedLog(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kMaxFileBytes, 1);
        m_Logger = std::make_shared<spdlog::logger>(file.stem().string(), std::move(sink));
        m_Logger->set_pattern("%v");  // the date comes from the engine's clock
        // Write logs at this level, so each line reaches the file at once.
        m_Logger->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Log::Error("{}", error.what());
    }
}

BoundedLog::~BoundedLog() = default;

void BoundedLog::Write(std::string_view line) {
    if (m_Logger) m_Logger->info("{} {}", Clock::Now().ToString(), Strings::Left(line, kMaxLineLength));
}
