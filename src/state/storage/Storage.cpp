/*
 * Builds the paths and keys that depend on the current world, and reads single preferences with a
 * check of their type. Preferences answers a value of the wrong type with the caller's fallback,
 * so the readers ask again with a different fallback and compare.
 */
#include "state/storage/Storage.h"

#include "engine/storage/Preferences.h"

namespace {

template <class Number>
Number ReadStoredNumber(const std::string& key, Number absent, Range range, Number (*get)(std::string_view, Number)) {
    // An absent key has to leave here, or it would look like a value of the wrong type below.
    if (!Preferences::HasKey(key)) return absent;
    // A value of another type gives back whichever fallback it is asked with.
    const Number value = get(key, 0);
    // A stored 7 gives 7 twice; a text gives 0 and then 1.
    if (value != get(key, 1)) {
        Origin::Stored(key).Reject("it is no number of the right kind");
        return absent;
    }
    if (!range.Contains(value)) Origin::Stored(key).Reject("it is out of range");
    return static_cast<Number>(range.Clamp(value));
}

}  // namespace

std::string WorldTablePath(std::string_view name, int world) {
    return "Configs/World_" + std::to_string(world) + "/" + std::string(name);
}

std::string WorldKey(std::string_view baseKey) {
    return std::string(baseKey) + std::to_string(GameDataUtils.CurrentWorld);
}

std::string MigratedWorldKey(const std::string& baseKey) {
    const std::string key = WorldKey(baseKey);
    const std::string old = Preferences::GetString(baseKey);
    // A section already saved for this world wins, and the old one then stays. Otherwise the old
    // key is deleted after the copy, so that no other world takes it over too.
    if (!old.empty() && Preferences::GetString(key).empty()) {
        Preferences::SetString(key, old);
        Preferences::DeleteKey(baseKey);
    }
    return key;
}

int ReadStoredInt(const std::string& key, int absent, Range range) {
    return ReadStoredNumber(key, absent, range, &Preferences::GetInt);
}

float ReadStoredFloat(const std::string& key, float absent, Range range) {
    return ReadStoredNumber(key, absent, range, &Preferences::GetFloat);
}

std::string ReadStoredText(const std::string& key) {
    std::string text = Preferences::GetString(key);
    // A stored empty text gives "" again and is accepted; a value of another type gives the "?".
    if (text.empty() && Preferences::HasKey(key) && !Preferences::GetString(key, "?").empty()) {
        Origin::Stored(key).Reject("it is no text");
    }
    return text;
}

void StoreAll(const JsonObject& values) {
    for (const auto& [key, value] : values) {
        if (value.IsString()) {
            Preferences::SetString(key, value.AsString());
        } else {
            Preferences::SetInt(key, value.AsInt());
        }
    }
}
