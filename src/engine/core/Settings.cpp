/*
 * Turns the text of settings.json into Settings, or throws when a known key has an unfit value.
 * Parse runs each entry through a table of rules before it copies anything, so the copying can
 * rely on the types. Current holds the one instance in force, which its callers may replace.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace {

constexpr size_t kKeyBytes = 8;
constexpr size_t kProbeCount = 5;

bool IsText(const JsonValue& value) { return value.IsString(); }
// Counts bytes, not characters, so a letter outside ASCII uses up more than one of the eight.
bool IsKey(const JsonValue& value) { return value.AsString().size() == kKeyBytes; }
bool IsUrl(const JsonValue& value) { return Http::IsWebUrl(value.AsString()); }
bool IsHost(const JsonValue& value) {
    // The refused characters would begin a path, a user name, a query or a fragment. A colon
    // passes, since a port may follow, and so does an empty text.
    return value.IsString() && value.AsString().find_first_of("/@?#\\ ") == std::string::npos;
}
bool IsProbeList(const JsonValue& value) {
    return value.AsArray().size() == kProbeCount && std::ranges::all_of(value.AsArray(), IsUrl);
}

struct Rule {
    std::string_view key;
    bool (*accepts)(const JsonValue&);
    // Completes the sentence "... must be ..." in the error, so it has to be worded to fit.
    std::string_view expected;
};

// A new setting needs a row here and a line in Parse. Without the row its value is copied
// unchecked, with a warning that it is not a setting.
constexpr Rule kRules[] = {
    {"server_host", IsHost, "a host name, with or without a port"},
    {"server_debug_host", IsHost, "a host name, with or without a port"},
    {"server_ca_file", IsText, "the path of a file"},
    {"server_issuer", IsText, "a text"},
    {"server_key", IsKey, "a text of eight bytes"},
    {"time_probes", IsProbeList, "a list of five http or https addresses"},
    {"store_url", IsUrl, "an http or https address"},
    {"params", [](const JsonValue& value) { return value.IsObject(); }, "an object"},
    {"developer", [](const JsonValue& value) { return value.IsBool(); }, "true or false"},
};

void Check(const std::string& key, const JsonValue& value) {
    const Rule* rule = std::ranges::find(kRules, key, &Rule::key);
    if (rule == std::end(kRules)) {
        // An unknown key is only logged, so it does not keep the game from starting.
        Log::Warning("settings.json: \"{}\" is not a setting", key);
    } else if (!rule->accepts(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" must be {}", key, rule->expected));
    }
}

}  // namespace

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

Settings Settings::Parse(std::string_view json) {
    const std::optional<JsonObject> parsed = JsonObject::Parse(json);
    if (!parsed) throw std::invalid_argument("it is not a valid JSON object");
    const JsonObject& file = *parsed;
    // The first unfit value ends the parse, so one error is reported at a time.
    for (const auto& [key, value] : file) Check(key, value);

    // Members left out here, such as the issuer and the key, start with the defaults from their
    // declaration. The names must stay in the order in which the struct declares them.
    Settings settings{
        .serverHost = file["server_host"].AsString(),
        .serverDebugHost = file["server_debug_host"].AsString(),
        .serverCaFile = file["server_ca_file"].AsString(),
        .storeUrl = file["store_url"].AsString(),
        .params = file["params"].AsObject(),
        .developer = file["developer"].AsBool(),
    };
    // Assigned only when the file has the key, so that the default survives its absence.
    if (const JsonValue* issuer = file.Find("server_issuer")) settings.serverIssuer = issuer->AsString();
    if (const JsonValue* key = file.Find("server_key")) settings.serverKey = key->AsString();
    for (const JsonValue& probe : file["time_probes"].AsArray()) settings.timeProbes.push_back(probe.AsString());
    return settings;
}
