#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/DBManager.h"
#include "state/GameDataUtils.h"
#include "state/storage/Fields.h"

// What DBManager's loaders and savers share.

/// "Configs/World_<world>/<name>".
std::string WorldTablePath(std::string_view name, int world = GameDataUtils.CurrentWorld);
/// The key under which the current world keeps a section.
std::string WorldKey(std::string_view baseKey);
/// The same, after moving to it a section that was saved before there were several worlds.
std::string MigratedWorldKey(const std::string& baseKey);

/// A stored number, or `absent`. One of another type is rejected; one out of range too, and brought into range.
int ReadStoredInt(const std::string& key, int absent, Range range = {});
float ReadStoredFloat(const std::string& key, float absent, Range range = {});
/// A stored text, or "".
std::string ReadStoredText(const std::string& key);
/// Stores each member of the object, which is a text or an integer, under its name.
void StoreAll(const JsonObject& values);

/// The rows of a table, of which there must be at least `minRows`.
template <class Record>
std::vector<Record> ReadTable(const std::string& path, size_t minRows, Fields::Form<Record> form) {
    const Origin origin = Origin::Table(path);
    std::vector<Record> rows = ReadRecords<Record>(DBManager::DeserializeObjectJsonArray(path), origin, form);
    if (rows.size() < minRows) origin.Reject("it needs " + std::to_string(minRows) + " rows");
    return rows;
}

/// Reads the object stored under a key over `record`. False when there is none.
template <class Record>
bool ReadStoredRecord(const std::string& key, Record& record, Fields::Form<Record> form) {
    const std::optional<JsonObject> saved = DBManager::isOldUserJobj(key);
    if (saved) ReadRecord(*saved, Origin::Stored(key), record, form);
    return saved.has_value();
}

/// The records of the array stored under a key; none when there is no array.
template <class Record>
std::vector<Record> ReadStoredRecords(const std::string& key, Fields::Form<Record> form) {
    return ReadRecords<Record>(DBManager::isOldUser(key).value_or(JsonArray()), Origin::Stored(key), form);
}

/// Reads the array stored under a key, if any, over a list of defaults.
template <class Record>
void ReadStoredOver(const std::string& key, std::vector<Record>& records, Fields::Form<Record> form) {
    if (const auto saved = DBManager::isOldUser(key)) ReadOver(*saved, Origin::Stored(key), records, form);
}

/// Whether a list of names holds one.
template <class Names>
bool IsOneOf(std::string_view name, const Names& names) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}
