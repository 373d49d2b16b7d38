/*
 * Reads and writes whole files under one root folder, which a lock file reserves for a single
 * process. Open must come first: it takes the lock and sets the root, and until then PathOf
 * refuses every name. Exists, Read, Write and Remove pass their names through PathOf. Write goes
 * on to Replace, which fills a draft and renames it over the target.
 */
#include "engine/storage/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Codecs.h"

namespace DataFolder {
namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxEncodedName = 120;
constexpr size_t kDigestDigits = 32;

// The root and the durable flag are read without a mutex, so Open and Close must not run while
// another thread uses the folder.
fs::path g_Root;
bool g_Durable = true;
/// Holds the lock, which the system releases however the process ends.
int g_LockFile = -1;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view bytes) {
    // write may take only part of the bytes: if it takes 6 of 10, the next turn offers the last 4.
    // EINTR just means another try.
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return g_Durable && fsync(file) != 0 ? LastError() : std::error_code();
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // The draft lies in the target's own folder because a rename is atomic only within one file
    // system. A reader finds either the old file or the complete new one, and a failure before the
    // rename leaves the old one untouched.
    std::string draft = (path.parent_path() / ".draft-XXXXXX").string();
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) return LastError();
    error = WriteAll(file, bytes);
    if (close(file) != 0 && !error) error = LastError();
    if (!error) fs::rename(draft, path, error);
    if (error) unlink(draft.c_str());
    return error;
}

bool IsPlain(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '_' || letter == '-';
}

}  // namespace

const fs::path& Root() { return g_Root; }

std::optional<fs::path> PathOf(std::string_view name) {
    const fs::path relative(name);
    // Whole path parts are compared, so "a..b" passes while "a/../b" is refused, although it would
    // end up inside the folder.
    const bool leadsOut = relative.is_absolute() || std::count(relative.begin(), relative.end(), "..") > 0;
    if (g_Root.empty() || name.empty() || leadsOut || name.find('\0') != std::string_view::npos) {
        Log::Error("\"{}\" is not a file of the data folder", name);
        return std::nullopt;
    }
    return g_Root / relative;
}

bool Exists(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ignored;
    return path && fs::exists(*path, ignored);
}

std::optional<std::string> Read(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ignored;
    if (!path || !fs::is_regular_file(*path, ignored)) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    // An empty file gives an empty string, not nothing: inserting no characters only sets a fail
    // bit on the stream, which str() ignores.
    bytes << file.rdbuf();
    return bytes.str();
}

bool Write(std::string_view name, std::string_view bytes) {
    const auto path = PathOf(name);
    if (!path) return false;
    const std::error_code error = Replace(*path, bytes);
    if (error) Log::Error("Cannot write {}: {}", path->string(), error.message());
    return !error;
}

bool Remove(std::string_view name) {
    const auto path = PathOf(name);
    std::error_code ignored;
    return path && fs::remove(*path, ignored);
}

// Bytes that are not plain become a percent sign and two hex digits, so "a b" gives "a%20b" and a
// slash or dot cannot act as part of a path. The cast keeps bytes above 127 from being formatted
// as negative numbers.
std::string EncodeFileName(std::string_view text) {
    std::string name;
    for (const char letter : text) {
        name += IsPlain(letter) ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    if (!name.empty() && name.size() <= kMaxEncodedName) return name;
    // A long name keeps 120 - 32 - 1 = 87 characters, then "~" and 32 digits of the digest, which
    // tells apart texts with the same start. "~" does not occur in unshortened names, so the two
    // kinds cannot clash. Empty text gets "~" and the digest alone.
    return name.substr(0, kMaxEncodedName - kDigestDigits - 1) + "~" + Codecs::Sha256(text).substr(0, kDigestDigits);
}

fs::path DefaultRoot() {
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "tillhold";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/tillhold";
    throw std::runtime_error("There is no home folder to save in. Name a folder with --data.");
}

void Open(const fs::path& root, bool durable) {
    Close();
    std::error_code error;
    fs::create_directories(root, error);
    if (!error && access(root.c_str(), W_OK | X_OK) != 0) error = LastError();
    if (!error) {
        // The descriptor stays open as long as the folder is in use, since closing it drops the
        // lock. O_CLOEXEC keeps a launched program from inheriting it and holding the lock on.
        g_LockFile = open((root / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (g_LockFile < 0) error = LastError();
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("Cannot write to the data folder {}: {}.", root.string(), error.message()));
    }
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(g_LockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw std::runtime_error(fmt::format("Tillhold is already running on the data folder {}.", root.string()));
    }
    // Set last, so a failed Open leaves no root behind. The absolute path holds even if the
    // working directory changes later.
    g_Root = fs::absolute(root);
    g_Durable = durable;
}

void Close() {
    if (g_LockFile >= 0) close(g_LockFile);
    g_LockFile = -1;
    g_Root.clear();
}

}  // namespace DataFolder
