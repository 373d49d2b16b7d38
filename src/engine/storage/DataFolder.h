#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The one folder that the game writes to. A name is relative to it and may have sub-folders ("avatars/a.png"); one
/// that would lead out of it is refused, with an error in the log. Files may be read and written from any thread.
namespace DataFolder {

const std::filesystem::path& Root();
/// The full path, or nothing for a name that is refused.
std::optional<std::filesystem::path> PathOf(std::string_view name);
bool Exists(std::string_view name);
std::optional<std::string> Read(std::string_view name);
/// Replaces the file whole or not at all, and creates its folders. A failure is logged and gives false.
bool Write(std::string_view name, std::string_view bytes);
/// True when a file was removed.
bool Remove(std::string_view name);
/// Turns any text into one file name of bounded length; different texts give different names.
std::string EncodeFileName(std::string_view text);

/// $XDG_DATA_HOME/tillhold, or ~/.local/share/tillhold.
std::filesystem::path DefaultRoot();
/// Creates the folder and locks it against a second copy of the game. Throws std::runtime_error.
void Open(const std::filesystem::path& root, bool durable);
void Close();

}  // namespace DataFolder
