/*
 * Finds files by trying each candidate path under each root, so the path itself under the last
 * root still beats a fallback under the first. Roots and fallbacks are shared state that lasts as
 * long as the process, and adding to them affects the lookups that follow. Read opens what Locate
 * finds, while List merges the folders of all candidates.
 */
#include "engine/core/Resources.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace Resources {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path>& Roots() {
    static std::vector<fs::path> roots{TILLHOLD_RESOURCES, TILLHOLD_BUILT_RESOURCES};
    return roots;
}

std::map<std::string, std::string>& Fallbacks() {
    static std::map<std::string, std::string> fallbacks;
    return fallbacks;
}

std::optional<std::string> FallbackOf(const std::string& path) {
    // The added slashes make only whole folder names match: "Map" is not found in "Maps/A". They
    // also make the position fit the unpadded path: in "/A/B/C/" the text "/B/" is at 2, where B
    // stands in "A/B/C".
    const std::string padded = '/' + path + '/';
    // The first match in the sorted order of the map wins, and one occurrence is replaced.
    for (const auto& [from, to] : Fallbacks()) {
        const size_t at = padded.find('/' + from + '/');
        if (at != std::string::npos) return std::string(path).replace(at, from.size(), to);
    }
    return std::nullopt;
}

}  // namespace

// The chain is followed until no fallback matches, so fallbacks must not lead back to an earlier
// path. With A to B and B to C, "A/x" gives "A/x", "B/x", "C/x".
std::vector<std::string> Candidates(std::string_view path) {
    std::vector<std::string> candidates{std::string(path)};
    while (const auto next = FallbackOf(candidates.back())) candidates.push_back(*next);
    return candidates;
}

std::optional<fs::path> Locate(std::string_view path, std::string_view extension) {
    for (std::string& candidate : Candidates(path)) {
        candidate += extension;
        for (const fs::path& root : Roots()) {
            // With an error code, a path that does not exist counts as no file instead of
            // throwing.
            std::error_code error;
            if (fs::is_regular_file(root / candidate, error)) return root / candidate;
        }
    }
    return std::nullopt;
}

std::string Read(std::string_view path, std::string_view extension) {
    std::ifstream file;
    if (const auto location = Locate(path, extension)) file.open(*location, std::ios::binary);
    // A file that was located but cannot be opened is reported as missing too.
    if (!file.is_open()) throw ResourceError(fmt::format("missing resource {}{}", path, extension));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the names and merges those that occur in several roots or fallbacks.
    std::set<std::string> names;
    for (const std::string& candidate : Candidates(folder)) {
        for (const fs::path& root : Roots()) {
            std::error_code error;
            for (const auto& entry : fs::directory_iterator(root / candidate, error)) {
                if (entry.path().extension() == extension) names.insert(entry.path().stem());
            }
        }
    }
    return {names.begin(), names.end()};
}

void AddFallback(std::string from, std::string to) { Fallbacks()[std::move(from)] = std::move(to); }

void AddRoot(fs::path root) {
    // A root that is already listed keeps its place. A new one goes to the front, so its files
    // hide those of the same path in the others.
    if (std::ranges::find(Roots(), root) == Roots().end()) Roots().insert(Roots().begin(), std::move(root));
}

}  // namespace Resources
