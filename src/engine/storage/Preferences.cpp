/*
 * Keeps typed settings in memory and mirrors them in an SQLite table. Open loads every row into
 * g_Store, and from then on the getters and setters touch only that map. Setters and deletions
 * note their keys in the changed set, which Commit writes out in one transaction. A database that
 * turns out to be damaged is renamed, and Open starts again with a new one.
 */
#include "engine/storage/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"

namespace Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* database) { sqlite3_close(database); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* statement) { sqlite3_finalize(statement); })>;

struct Store {
    Database database;
    std::map<std::string, Value, std::less<>> values;
    /// The keys that were set or deleted since the last commit.
    std::set<std::string, std::less<>> changed;
    // Set while commits fail, so that a run of failures is logged once; the next successful write
    // clears it.
    bool failing = false;
};

Store g_Store;

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int resultCode) : runtime_error(sqlite3_errstr(resultCode)), code(resultCode) {}
    /// SQLITE_ERROR is what a database with another layout gives.
    bool MeansDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }
    int code;
};

// Stepping a statement reports a row or the end through codes of their own, so these count as
// success and are passed back.
int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

void Execute(const char* sql) { Check(sqlite3_exec(g_Store.database.get(), sql, nullptr, nullptr, nullptr)); }

Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(g_Store.database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void Bind(sqlite3_stmt* statement, int index, int value) { Check(sqlite3_bind_int(statement, index, value)); }
void Bind(sqlite3_stmt* statement, int index, float value) { Check(sqlite3_bind_double(statement, index, value)); }
// SQLITE_STATIC means that SQLite does not copy the text, so the string must stay unchanged until
// the statement has been stepped. WriteChanges binds strings that live in g_Store.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

template <class To, class From>
To Saturate(From value) {
    // Clamps in the wider type before the cast: 3000000000 becomes 2147483647 as an int. lowest()
    // is needed because min() of a float is its smallest positive value.
    return static_cast<To>(std::clamp<From>(value, std::numeric_limits<To>::lowest(), std::numeric_limits<To>::max()));
}

// The stored type decides which alternative comes back. A null reads as 0, so a saved NaN returns
// as 0.
Value ValueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return Saturate<int>(sqlite3_column_int64(row, column));
        case SQLITE_NULL:  // SQLite stores a NaN as null
        case SQLITE_FLOAT: return Saturate<float>(sqlite3_column_double(row, column));
        default: return TextColumn(row, column);
    }
}

void Load(const fs::path& file, bool durable) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // SQLite may hand out a handle even when opening fails, so it gets its owner before the check.
    // The assignment also drops all values held before, and Execute and Prepare need the database
    // in g_Store.
    g_Store = {Database(database)};
    Check(opened);
    // SQLite falls back to reading only when it may not write. This code does not count as damage,
    // so Open reports it and leaves the file in place.
    if (sqlite3_db_readonly(database, "main") == 1) throw DatabaseError(SQLITE_READONLY);

    Execute(durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    // The value column has no declared type, so SQLite keeps integers, floats and text as they
    // were bound, and ValueColumn can tell them apart.
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    {
        // Leaving the block finalizes the statement before the journal mode is changed, which
        // SQLite refuses while a read is open.
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
            g_Store.values[TextColumn(rows.get(), 0)] = ValueColumn(rows.get(), 1);
        }
    }
    Execute("PRAGMA journal_mode = WAL");  // a commit waits for the disk once, not three times
}

/// Renames the database, with its journals, to a name that is still free.
fs::path SetAside(const fs::path& file) {
    std::string aside = file.string() + ".damaged";
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
    // Journals left under the old name could be taken for those of the new database. The database
    // must be closed before its files are moved.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    return aside;
}

void WriteChanges() {
    const Statement put = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?");
    // Takes the write lock at once, so a database that is busy elsewhere fails here and not after
    // some of the changes.
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : g_Store.changed) {
        const auto entry = g_Store.values.find(key);
        // A changed key without a value was deleted. If it was set and deleted between two
        // commits, the DELETE finds no row and still succeeds.
        const bool deleted = entry == g_Store.values.end();
        sqlite3_stmt* statement = deleted ? remove.get() : put.get();
        Bind(statement, 1, key);
        if (!deleted) std::visit([statement](const auto& value) { Bind(statement, 2, value); }, entry->second);
        Check(sqlite3_step(statement));
        sqlite3_reset(statement);
    }
    Execute("COMMIT");
}

template <class T>
const T* Find(std::string_view key) {
    const auto entry = g_Store.values.find(key);
    // A value of another type counts as absent: after SetInt, GetFloat gives its fallback.
    return entry == g_Store.values.end() ? nullptr : std::get_if<T>(&entry->second);
}

template <class T, class Source>
void Set(std::string_view key, Source value) {
    // Setting an equal value of the same type marks nothing, so Commit has no work to do for it.
    if (const T* old = Find<T>(key); old && *old == value) return;
    g_Store.values.insert_or_assign(std::string(key), T(value));
    g_Store.changed.emplace(key);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set<int>(key, value); }
void SetFloat(std::string_view key, float value) { Set<float>(key, value); }
void SetString(std::string_view key, std::string_view value) { Set<std::string>(key, value); }
bool HasKey(std::string_view key) { return g_Store.values.contains(key); }

void DeleteKey(std::string_view key) {
    // The key is read again after the erase, so it must not point into the map's own strings.
    // DeleteAll passes copies from Keys, which also lets it erase while it walks.
    if (g_Store.values.erase(std::string(key)) > 0) g_Store.changed.emplace(key);
}

void DeleteAll() {
    for (const std::string& key : Keys()) DeleteKey(key);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : g_Store.values) keys.push_back(entry.first);
    return keys;
}

bool Commit() {
    if (g_Store.changed.empty() || !g_Store.database) return true;
    try {
        WriteChanges();
        // Reached only after COMMIT succeeded. After a failure the keys stay marked, and the next
        // Commit tries all of them again.
        g_Store.changed.clear();
        g_Store.failing = false;
    } catch (const DatabaseError& error) {
        // The statements were finalized when the exception left WriteChanges. The result is
        // ignored because BEGIN itself may have failed, leaving nothing to roll back.
        sqlite3_exec(g_Store.database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (!g_Store.failing) Log::Error("Cannot save the game: {}", error.what());
        g_Store.failing = true;
    }
    return !g_Store.failing;
}

std::optional<fs::path> Open(const fs::path& file, bool durable) {
    std::optional<fs::path> setAside;
    // Runs at most twice: damage on the first try moves the file away, and the second Load creates
    // an empty database. If that fails too, setAside is filled and the error goes to the caller.
    while (true) {
        try {
            Load(file, durable);
            return setAside;
        } catch (const DatabaseError& error) {
            Close();
            if (setAside || !error.MeansDamage()) {
                throw std::runtime_error(
                    fmt::format("Cannot open the saved game {}: {}.", file.string(), error.what()));
            }
            setAside = SetAside(file);
        }
    }
}

// Drops changes that were not committed, so Commit has to come first.
void Close() { g_Store = {}; }

}  // namespace Preferences
