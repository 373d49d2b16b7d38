#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Encodings of bytes, which are held in strings. Decoding malformed input gives nothing. Safe on any thread.
namespace Codecs {

std::string Gzip(std::string_view bytes);
/// Gives nothing too when the result would be longer than `maxBytes`.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maxBytes);

std::string ToBase64(std::string_view bytes);
/// White space is skipped.
std::optional<std::string> FromBase64(std::string_view text);

/// DES in ECB mode with PKCS#7 padding. It is weak, and only for peers that speak it. A key that is not eight bytes
/// long throws std::invalid_argument.
std::string DesEncrypt(std::string_view bytes, std::string_view key);
std::optional<std::string> DesDecrypt(std::string_view bytes, std::string_view key);

/// The SHA-256 digest in lower-case hexadecimal.
std::string Sha256(std::string_view bytes);

}  // namespace Codecs
