#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's saved values. Reads and writes are in memory and cheap; the engine commits each frame's writes
/// together. A key holds one type at a time, and reading it as another gives the fallback.
namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
/// Every key, sorted.
std::vector<std::string> Keys();

/// Writes what has changed, if anything, in one transaction. On failure it logs why and gives false, and the changes
/// wait for the next commit.
bool Commit();

/// Loads the database. One that is damaged is renamed and replaced by an empty one, and its new path is returned.
/// Throws std::runtime_error when it cannot be read or written.
std::optional<std::filesystem::path> Open(const std::filesystem::path& file, bool durable);
/// Forgets everything, without committing.
void Close();

}  // namespace Preferences
