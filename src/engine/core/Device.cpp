/*
 * Reports the system language, a lasting identifier, the version and whether the network counts as
 * reachable. Language and reachability are globals that keep their defaults until SetLocale and
 * SetNetworkReachable change them; nothing here probes the network. The identifier lives in the
 * data folder.
 */
#include "engine/core/Device.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/DataFolder.h"

namespace Device {
namespace {

constexpr std::string_view kIdentifierFile = "device_id";

/// The first entry that a locale's name starts with counts.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"zh_tw", SystemLanguage::ChineseTraditional},
    {"zh_hk", SystemLanguage::ChineseTraditional},
    {"zh_mo", SystemLanguage::ChineseTraditional},
    {"zh_hant", SystemLanguage::ChineseTraditional},
    {"zh_tc", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::ChineseSimplified},
    {"en", SystemLanguage::English},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"de", SystemLanguage::German},
    {"fr", SystemLanguage::French},
    {"es", SystemLanguage::Spanish},
    {"pt", SystemLanguage::Portuguese},
    {"id", SystemLanguage::Indonesian},
    {"ru", SystemLanguage::Russian},
};

SystemLanguage g_Language = SystemLanguage::English;
bool g_NetworkReachable = true;

std::string_view EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first variable that is set and not empty wins.
        if (const char* value = std::getenv(name); value && *value) return value;
    }
    return "en";
}

}  // namespace

SystemLanguage Language() { return g_Language; }

std::string UniqueIdentifier() {
    std::string identifier = Strings::Trim(DataFolder::Read(kIdentifierFile).value_or(""));
    // A missing or blank file gets a new identifier, which later calls read back.
    if (identifier.empty()) {
        identifier = Random::Guid();
        DataFolder::Write(kIdentifierFile, identifier);
    }
    return identifier;
}

std::string AppVersion() { return TILLHOLD_VERSION; }

bool IsNetworkReachable() { return g_NetworkReachable; }
void SetNetworkReachable(bool reachable) { g_NetworkReachable = reachable; }

void SetLocale(std::string_view locale) {
    if (locale.empty()) locale = EnvironmentLocale();
    // Drops the encoding, the modifier and, as LANGUAGE may hold a list, all but its first entry.
    locale = locale.substr(0, locale.find_first_of(".@:"));
    // The closing underscore makes prefixes match whole parts: "zh-Hant-TW" becomes "zh_hant_tw_"
    // and matches "zh_hant_", while "eng" does not match "en_".
    const std::string name = Strings::Replace(Strings::ToLower(locale), "-", "_") + "_";

    // Stays so for a locale outside the table, such as "C".
    g_Language = SystemLanguage::Unknown;
    for (const auto& [prefix, language] : kLocales) {
        if (name.starts_with(std::string(prefix) + "_")) {
            g_Language = language;
            return;
        }
    }
}

}  // namespace Device
