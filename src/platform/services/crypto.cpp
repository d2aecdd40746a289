/*
 * Turns bytes into Base64 text and back, encrypts and decrypts them with AES-256-CBC through
 * OpenSSL, and makes random ids. Both cipher directions share one helper and differ only in a
 * flag, with decryption checking the length first. Nothing is kept between calls. Input that
 * cannot be used and failures of OpenSSL come back as an empty optional.
 */
#include "platform/services/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace felumora::crypto {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The reverse of the alphabet: 'b' gives 27. The -1 also covers '=', which is how the decoder
// refuses padding in the wrong place.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

struct CipherFree {
    void operator()(EVP_CIPHER_CTX* cipher) const { EVP_CIPHER_CTX_free(cipher); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Runs the whole text through one AES-256-CBC pass, encrypting or decrypting; the final step adds or checks
/// the padding.
std::optional<std::string> run(bool encrypt, std::string_view input, const AesKey& key, const AesIv& iv) {
    constexpr int block = 16;
    // OpenSSL takes lengths as int; the block of room below the maximum keeps the padded length
    // within int as well.
    if (input.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() - block)) return std::nullopt;
    const Cipher cipher(EVP_CIPHER_CTX_new());
    if (!cipher || EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32 and an empty text becomes 16.
    std::string output(input.size() + block, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0, last = 0;
    // The final step writes behind what the update wrote. When decrypting, it is the one that
    // finds bad padding, so the bytes already in the buffer are dropped with it.
    if (EVP_CipherUpdate(cipher.get(), out, &written, bytesOf(input), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(cipher.get(), out + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i)
            group = group << 8 | (i < taken ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        // One byte fills two characters and two bytes fill three; the rest is '='. The byte 0x4D
        // makes the group 0x4D0000, whose first sextets are 19 and 16: "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text.push_back(i <= taken ? alphabet[group >> (18 - 6 * i) & 63] : '=');
    }
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    std::string characters;
    characters.reserve(text.size());
    for (const char c : text)
        if (!isSpace(c)) characters.push_back(c);
    // Counted after the white space is gone, so wrapped lines pass. Empty text passes too and
    // gives empty bytes, not nothing.
    if (characters.size() % 4 != 0) return std::nullopt;
    // Stops at two: a third '=' stays among the characters and is refused below.
    std::size_t padding = 0;
    while (padding < 2 && padding < characters.size() && characters[characters.size() - 1 - padding] == '=') ++padding;
    std::string bytes;
    bytes.reserve(characters.size() / 4 * 3);
    std::uint32_t group = 0;
    for (std::size_t i = 0; i < characters.size() - padding; ++i) {
        const int value = sextet(characters[i]);
        if (value < 0) return std::nullopt;
        group = group << 6 | static_cast<std::uint32_t>(value);
        if (i % 4 == 3) {
            for (int shift = 16; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(group >> shift & 0xFF));
            group = 0;
        }
    }
    // The last group holds 2 characters for one byte or 3 for two.
    if (padding == 2) bytes.push_back(static_cast<char>(group >> 4 & 0xFF));
    // Three characters carry 18 bits, the lowest two being filler: "TWE=" gives 0x4D and 0x61.
    if (padding == 1) {
        bytes.push_back(static_cast<char>(group >> 10 & 0xFF));
        bytes.push_back(static_cast<char>(group >> 2 & 0xFF));
    }
    return bytes;
}

std::optional<std::string> aesEncrypt(std::string_view plain, const AesKey& key, const AesIv& iv) {
    return run(true, plain, key, iv);
}

std::optional<std::string> aesDecrypt(std::string_view cipher, const AesKey& key, const AesIv& iv) {
    // Padded text has at least one block, so empty input cannot be a result of encryption.
    if (cipher.empty() || cipher.size() % 16 != 0) return std::nullopt;
    return run(false, cipher, key, iv);
}

std::optional<std::string> newGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return std::nullopt;
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Sets the top two bits to 10, so this byte's first digit is 8, 9, a or b: 0xFF becomes 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    constexpr std::string_view digits = "0123456789abcdef";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) id.push_back('-');
        id.push_back(digits[bytes[i] >> 4]);
        id.push_back(digits[bytes[i] & 15]);
    }
    return id;
}

}  // namespace felumora::crypto
