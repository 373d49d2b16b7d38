/*
 * Builds a copy of the message by recursion, leaving out the token member of each object,
 * including objects inside arrays; the original is untouched.
 */
#include "platform/LoggableText.h"

#include "engine/core/Json.h"

namespace {

JsonValue WithoutToken(const JsonValue& value) {
    if (value.IsArray()) {
        JsonArray array;
        for (const JsonValue& item : value.AsArray()) array.Add(WithoutToken(item));
        return array;
    }
    // A plain value has no members and ends the recursion.
    if (!value.IsObject()) return value;

    JsonObject object;
    for (const auto& [key, member] : value.AsObject()) {
        if (key != "accessToken") object.Set(key, WithoutToken(member));
    }
    return object;
}

}  // namespace

std::string LoggableText(const JsonValue& message) { return WithoutToken(message).Dump(); }
