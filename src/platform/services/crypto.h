#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The ciphers and codes that the save files and the online ids are made of. Bytes travel in std::string.
namespace felumora::crypto {

/// Standard Base64 (A-Z, a-z, 0-9, "+", "/" and "=" padding) on one line.
std::string base64Encode(std::string_view bytes);

/// The bytes of Base64 text. Spaces, tabs and line breaks between the characters are skipped; nothing when
/// any other character is not of the alphabet, the length is not a multiple of 4 or "=" stands anywhere
/// but in the last two places.
std::optional<std::string> base64Decode(std::string_view text);

using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

/// AES-256 in CBC mode with PKCS#7 padding. Nothing only when the cipher itself fails.
std::optional<std::string> aesEncrypt(std::string_view plain, const AesKey& key, const AesIv& iv);

/// The plain bytes back. Nothing when the length is not a whole number of blocks or the padding is not sound,
/// which is what a wrong key or damaged text nearly always give: CBC carries no checksum, so about one such
/// text in 256 still ends in sound padding and reads back as garbage. A wrong vector garbles the first block only.
std::optional<std::string> aesDecrypt(std::string_view cipher, const AesKey& key, const AesIv& iv);

/// A new random id of version 4, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower-case hexadecimal.
/// Nothing when the system cannot give random bytes: an id that others could guess is worse than none.
std::optional<std::string> newGuid();

}  // namespace felumora::crypto
