/*
 * Turns text into the protocol's cipher text and back, catching and logging exceptions so that
 * callers see only a string.
 */
#include "platform/server/DESHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Codecs.h"

namespace DESHelper {

const std::string& key() { return Settings::Current().serverKey; }

std::string Encrypt(std::string_view text) {
    try {
        return Codecs::ToBase64(Codecs::DesEncrypt(text, key()));
    } catch (const std::exception& error) {
        Log::Error("Cannot encrypt: {}", error.what());
        return {};
    }
}

std::string Decrypt(std::string_view text) {
    try {
        const std::optional<std::string> cipher = Codecs::FromBase64(text);
        // Text that is not Base64, or that does not decrypt, gives "" without a log entry, just as
        // an encrypted empty text would.
        return cipher ? Codecs::DesDecrypt(*cipher, key()).value_or("") : "";
    } catch (const std::exception& error) {
        Log::Error("Cannot decrypt: {}", error.what());
        return {};
    }
}

}  // namespace DESHelper
