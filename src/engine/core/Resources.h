#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A resource that is missing or malformed. The message names its file and, where there is one, the line.
class ResourceError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The read-only files that ship with the game, found by a path without extension such as "Configs/Units".
namespace Resources {

/// The file of a resource, or nothing. `extension` includes the dot.
std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension);
/// The file's content. Throws ResourceError when there is none.
std::string Read(std::string_view path, std::string_view extension);
/// The names, sorted and without extension, of the resources directly in a folder, those of its fallbacks included.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// A path that contains the folder `from` and has no file is tried again with `to` in its place. Fallbacks chain.
void AddFallback(std::string from, std::string to);
/// `path` itself, followed by what it falls back to, in the order in which they are tried.
std::vector<std::string> Candidates(std::string_view path);
/// Searches one more tree, before the game's own: the tests keep their fixtures in one.
void AddRoot(std::filesystem::path root);

}  // namespace Resources
