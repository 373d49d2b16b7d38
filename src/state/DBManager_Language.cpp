/*
 * Chooses the player's language and loads the texts for it. A stored code wins if it is a known
 * one; otherwise the device's language is mapped to a code. That code is also the column read from
 * each text table, so the choice has to come before LoadlanguageInfor, and a later change of
 * language needs that method again. The loaded chunks then serve the translator that turns the
 * keys in prefabs into text.
 */
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "state/storage/Storage.h"

namespace {

constexpr char kLanguageKey[] = "mLanguage";

struct ChunkSource {
    /// As a prefab's key names it.
    std::string_view name;
    /// An array of the shared table, or the path of a table of its own.
    std::string_view source;
};

/// By LanugageChunk.
constexpr std::array<ChunkSource, kLanguageChunkCount> kChunks{{
    {"unit", "Configs/Language/Language_Unit"},
    {"propsStr", "PropsStr"},
    {"Mail", "Mail"},
    {"DiamondShop", "DiamondShop"},
    {"Upgrade", "Upgrade"},
    {"Message", "Message"},
    {"Guide", "Guide"},
    {"Assets", "Assets"},
    {"Milestone", "Configs/Language/Language_Milestone"},
    {"VIPSkill", "VIPSkill"},
    {"Task", "task"},
    {"LoadScreenLanguage", "Configs/Language/LoadScreenLanguage"},
    {"Event", "Event"},
}};

// The result must match a column name in the language tables, since Loadinfor uses it to pick the
// text from each row. A language without a case gets EN.
const char* LanguageCode(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::ChineseSimplified: return "ZH-CN";
        case SystemLanguage::ChineseTraditional: return "ZH-TC";
        case SystemLanguage::Japanese: return "JA";
        case SystemLanguage::Korean: return "KO";
        case SystemLanguage::French: return "FR";
        case SystemLanguage::German: return "DE";
        case SystemLanguage::Indonesian: return "IDN";
        case SystemLanguage::Portuguese: return "PT";
        case SystemLanguage::Russian: return "RU";
        case SystemLanguage::Spanish: return "ES";
        default: return "EN";
    }
}

// Keeps one column, that of CurrentLanguage, so the result is of no use after a switch to another
// language. When an ID occurs twice the first text stays and the second is logged.
LanguageInfor::Texts Loadinfor(const JsonArray& rows) {
    LanguageInfor::Texts texts;
    for (const JsonValue& row : rows) {
        const std::string key = row.AsObject().GetString("ID");
        if (!texts.emplace(key, row.AsObject().GetString(GameDataUtils.CurrentLanguage)).second) {
            Log::Error("数据表存在相同ID ------- {}", key);
        }
    }
    return texts;
}

/// A prefab's key: "Title" in the unit chunk, or "Mail:Title" in another.
std::string TranslatePrefabKey(std::string_view key) {
    // "Mail:Title" matches the entry at index 2 and looks up "Title" in that chunk. A prefix that
    // matches no chunk is not cut off: the whole key, colon included, goes to the lookup below.
    if (const size_t colon = key.find(':'); colon != std::string_view::npos) {
        for (size_t chunk = 0; chunk < kChunks.size(); ++chunk) {
            if (kChunks[chunk].name != key.substr(0, colon)) continue;
            return GameDataUtils.GetUnitLanguageStr(key.substr(colon + 1), static_cast<LanugageChunk>(chunk));
        }
    }
    return GameDataUtils.GetUnitLanguageStr(key);
}

}  // namespace

void DBManager::LoadLanguage() {
    ChooseLanguageFirst();
    LoadlanguageInfor();
}

void DBManager::ChooseLanguageFirst() {
    const std::string stored = ReadStoredText(kLanguageKey);
    if (IsOneOf(stored, GameState::LanguageType)) {
        GameDataUtils.CurrentLanguage = stored;
        return;
    }
    // Having nothing stored is normal on a first start, so only a code that is present but unknown
    // gets reported.
    if (!stored.empty()) Origin::Stored(kLanguageKey).Reject("there is no such language");
    ChooseLanguageFirst(Device::Language());
}

void DBManager::ChooseLanguageFirst(SystemLanguage deviceLanguage) {
    // Sets the code in memory only; LoadlanguageInfor is what stores it.
    GameDataUtils.CurrentLanguage = LanguageCode(deviceLanguage);
}

void DBManager::LoadlanguageInfor() {
    const JsonObject shared = DeserializeObjectJsonObject("Configs/Language/Language");
    LanguageInfor texts;
    for (size_t chunk = 0; chunk < kChunks.size(); ++chunk) {
        const std::string_view source = kChunks[chunk].source;
        // The prefix tells the two kinds of source apart. An array that the shared table lacks
        // leaves its chunk empty.
        if (source.starts_with("Configs/")) {
            texts[chunk] = Loadinfor(DeserializeObjectJsonArray(source));
        } else if (const JsonArray* rows = shared.GetJsonArray(source)) {
            texts[chunk] = Loadinfor(*rows);
        }
    }
    // The chunks are gathered in a local and moved in together, so none from the previous language
    // survives.
    GameDataUtils._languageInfor = std::move(texts);
    Preferences::SetString(kLanguageKey, GameDataUtils.CurrentLanguage);
    // The translator looks keys up through GameDataUtils, so the new texts must be there before
    // the UI is given it.
    Text::SetTranslator(TranslatePrefabKey);
    Text::SetLanguage(GameDataUtils.CurrentLanguage);
}

void DBManager::LoadBigIntIndex() {
    GameDataUtils.companyUnitLst = ReadTable<std::string>(
        "Configs/BigIntergaeIndexLongUnit", 1, [](Fields& fields, std::string& name) { fields("company", name); });
}
