#pragma once

#include <string>
#include <string_view>

/// The cipher layer of the game server's protocol: DES under the key of the settings, then Base64. The server speaks
/// it, so it stays; what keeps the traffic private is TLS. Any failure gives "".
namespace DESHelper {

const std::string& key();
std::string Encrypt(std::string_view text);
std::string Decrypt(std::string_view text);

}  // namespace DESHelper
