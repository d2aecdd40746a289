/*
 * Checks base64, AES-256 in CBC mode and GUID creation with known answers, round trips and input
 * that must be refused. Two hex helpers build the key, iv and blocks during static initialisation,
 * and the AES tests share them as constants. Failure arrives as an empty optional, so a result is
 * asserted before it is dereferenced.
 */
#include "platform/services/crypto.h"

#include <gtest/gtest.h>

#include <set>

namespace felumora::crypto {
namespace {

std::string fromHex(std::string_view hex) {
    std::string bytes;
    // The bound drops an odd last digit: "abc" gives the single byte 0xAB. std::stoi throws on a
    // pair that holds no hex number.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

template <class Bytes>
Bytes bytesFromHex(std::string_view hex) {
    // The copy below is bounded by the hex text alone, so that text must not decode to more bytes
    // than Bytes holds: 64 digits for a 32-byte key.
    Bytes bytes{};
    const auto raw = fromHex(hex);
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return bytes;
}

// The published test vector of AES-256 in CBC mode.
const auto key = bytesFromHex<AesKey>("603e01f07fb708a8cd9928c3910cfcdb4f14896a908d0f7920f142acd9071d5f");
const auto iv = bytesFromHex<AesIv>("000102030405060708090a0b0c0d0e0f");
const auto twoBlocks = fromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
const auto twoBlocksCiphered = fromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

TEST(Base64, EncodesAndDecodesTheStandardAlphabet) {
    struct Case {
        std::string_view bytes, text;
    };
    // The last row states its length because a plain literal would end at its leading zero byte.
    // Its bytes 00 FF FE split into the six-bit values 0, 15, 63 and 62, which are A, P, / and +.
    for (const auto& [bytes, text] : {
             Case{"", ""},
             {"f", "Zg=="},
             {"fo", "Zm8="},
             {"foo", "Zm9v"},
             {"foob", "Zm9vYg=="},
             {"fooba", "Zm9vYmE="},
             {"foobar", "Zm9vYmFy"},
             {std::string_view("\0\xFF\xFE", 3), "AP/+"},
         }) {
        EXPECT_EQ(base64Encode(bytes), text);
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
    EXPECT_EQ(base64Decode("Zm9v\nYmFy\r\n"), "foobar");  // a file may end in a line break
}

TEST(Base64, RefusesTextOutsideTheAlphabetOrBadlyPadded) {
    for (const auto text : {"Zg=", "Zg", "Z===", "====", "Zm9v!", "Zg==Zg==", "=Zg=", "Zm-v", "Zm_v", "Zm9vYmFy="})
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
}

TEST(Aes, MatchesThePublishedVectorAndPadsAWholeBlock) {
    const auto ciphered = aesEncrypt(twoBlocks, key, iv);
    ASSERT_TRUE(ciphered);
    ASSERT_EQ(ciphered->size(), 48u);  // a full block of padding after two whole ones
    EXPECT_EQ(ciphered->substr(0, 32), twoBlocksCiphered);
    EXPECT_EQ(aesDecrypt(*ciphered, key, iv), twoBlocks);
}

TEST(Aes, RoundTripsTextOfAnyLength) {
    for (const std::string_view plain : {"", "a", "{\"name\":\"\u732B\u306E\u738B\u69D8\"}", "exactly 16 bytes"}) {
        const auto ciphered = aesEncrypt(plain, key, iv);
        ASSERT_TRUE(ciphered);
        // Padding adds 1 to 16 bytes, so the size goes up to the next multiple of 16: 0 and 1
        // bytes give 16, and 16 bytes give 32.
        EXPECT_EQ(ciphered->size(), (plain.size() / 16 + 1) * 16);
        EXPECT_EQ(aesDecrypt(*ciphered, key, iv), plain);
    }
}

TEST(Aes, WrongKeyOrDamagedTextGivesNothing) {
    const auto ciphered = aesEncrypt("{\"variables\":[1,2,3]}", key, iv);
    ASSERT_TRUE(ciphered);
    auto otherKey = key;
    otherKey[0] ^= 1;
    EXPECT_EQ(aesDecrypt(*ciphered, otherKey, iv), std::nullopt);
    auto damaged = *ciphered;
    // One flipped bit in the last block scrambles all sixteen bytes it decrypts to, the padding
    // among them.
    damaged.back() ^= 0x40;
    EXPECT_EQ(aesDecrypt(damaged, key, iv), std::nullopt);
    // The 21 bytes of text make 32 of ciphertext. 31 is no whole number of blocks, and an empty
    // text has no block to hold the padding.
    EXPECT_EQ(aesDecrypt(ciphered->substr(0, 31), key, iv), std::nullopt);
    EXPECT_EQ(aesDecrypt("", key, iv), std::nullopt);
}

TEST(Guid, IsVersionFourInLowerCase) {
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const auto id = newGuid();
        ASSERT_TRUE(id);
        ASSERT_EQ(id->size(), 36u);
        for (std::size_t at = 0; at < id->size(); ++at) {
            const char c = (*id)[at];
            if (at == 8 || at == 13 || at == 18 || at == 23) {
                EXPECT_EQ(c, '-') << *id;
            } else {
                EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << *id;
            }
        }
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, whose
        // top two bits are 10, which leaves 8, 9, a or b.
        EXPECT_EQ((*id)[14], '4') << *id;
        EXPECT_NE(std::string_view("89ab").find((*id)[19]), std::string_view::npos) << *id;
        seen.insert(*id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace felumora::crypto
