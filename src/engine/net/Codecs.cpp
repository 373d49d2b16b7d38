/*
 * Turns strings of bytes into other encodings and back with zlib and OpenSSL. Each function works
 * in one call on buffers of its own; the DES cipher, built on first use and then shared, is what
 * outlives a call. Bad input to a decoder ends as nullopt, while a failed set-up or a DES key of
 * the wrong length throws.
 */
#include "engine/net/Codecs.h"

#define ZLIB_CONST
#include <fmt/core.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <new>
#include <stdexcept>

namespace Codecs {
namespace {

/// zlib's way of asking for the gzip header and trailer.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kMemoryLevel = 8;
constexpr size_t kDesBlock = 8;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int SizeOf(std::string_view text) { return static_cast<int>(text.size()); }

/// DES comes from OpenSSL's legacy provider. A library context of its own keeps that away from TLS.
class LegacyDes {
public:
    LegacyDes() = default;
    LegacyDes(const LegacyDes&) = delete;
    LegacyDes& operator=(const LegacyDes&) = delete;
    ~LegacyDes() {
        // In the reverse of the order in which they were made, since the cipher and the provider
        // belong to the context.
        EVP_CIPHER_free(m_Cipher);
        if (m_Provider) OSSL_PROVIDER_unload(m_Provider);
        OSSL_LIB_CTX_free(m_Library);
    }

    const EVP_CIPHER* Cipher() const {
        if (!m_Cipher) throw std::runtime_error("OpenSSL's legacy provider, which has DES, is not installed");
        return m_Cipher;
    }

private:
    // Initialised in the order of declaration, which has to stay: the provider is loaded into the
    // context and the cipher is fetched from it. Without the provider the fetch gives null, which
    // Cipher reports at each use.
    OSSL_LIB_CTX* m_Library = OSSL_LIB_CTX_new();
    OSSL_PROVIDER* m_Provider = OSSL_PROVIDER_load(m_Library, "legacy");
    EVP_CIPHER* m_Cipher = EVP_CIPHER_fetch(m_Library, "DES-ECB", nullptr);
};

std::optional<std::string> RunDes(std::string_view input, std::string_view key, bool encrypt) {
    if (key.size() != kDesBlock) throw std::invalid_argument("a DES key has eight bytes");
    static const LegacyDes des;

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds one to eight bytes when encrypting: 5 bytes become 8, and 16 become 24.
    std::string output(input.size() + kDesBlock, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes the last block behind what the update wrote. When decrypting, it also
    // checks the padding, and input that is not a whole number of blocks fails here.
    if (!EVP_CipherInit_ex2(context.get(), des.Cipher(), Bytes(key), nullptr, encrypt, nullptr) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), SizeOf(input)) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
        ERR_clear_error();  // or this thread's next TLS call would take it for its own
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(body + tail));
    return output;
}

}  // namespace

std::string Gzip(std::string_view bytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    // Asked after deflateInit2, as it depends on the settings. It bounds the result of a single
    // call with Z_FINISH, so no loop is needed.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Buffer(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gunzip(std::string_view bytes, size_t maxBytes) {
    z_stream stream{.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();

    std::string unpacked;
    std::string chunk(16384, '\0');
    int status = Z_OK;
    // The size is checked after each chunk, so a small input that unpacks to a huge one is dropped
    // at most 16384 bytes past the limit. Truncated input ends the loop too, as inflate reports
    // Z_BUF_ERROR once it cannot go on.
    while (status == Z_OK && unpacked.size() <= maxBytes) {
        stream.next_out = Buffer(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        unpacked.append(chunk, 0, chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    // Z_STREAM_END alone says that the trailer's checksum and length matched.
    if (status != Z_STREAM_END || unpacked.size() > maxBytes) return std::nullopt;
    return unpacked;
}

std::string ToBase64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // with room for the terminator
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), SizeOf(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact,
                  [](char letter) { return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n'; });

    // OpenSSL takes padding for data wherever it stands, and passes over a tail that begins with a dash.
    const size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
    // The first '=' must not stand before the counted padding: in "TQ==" it is at 2 and passes, in
    // "T===" it is at 1 and is refused.
    if (compact.size() % 4 != 0 || compact.find_first_of("=-") < compact.size() - padding) return std::nullopt;

    std::string bytes(compact.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Buffer(bytes), Bytes(compact), SizeOf(compact)) != SizeOf(bytes)) return std::nullopt;
    // Padding has decoded to zero bytes, which are cut off: "TQ==" gives three bytes, of which one
    // is kept.
    return bytes.substr(0, bytes.size() - padding);
}

std::string DesEncrypt(std::string_view bytes, std::string_view key) { return RunDes(bytes, key, true).value(); }
std::optional<std::string> DesDecrypt(std::string_view bytes, std::string_view key) {
    return RunDes(bytes, key, false);
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(bytes), bytes.size(), digest.data());
    std::string text;
    for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
    return text;
}

}  // namespace Codecs
