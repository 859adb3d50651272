/*
 * Exercises Base64, AES-CBC and random bytes, first each alone and then joined in encryptToBase64
 * and decryptFromBase64. The joined form is Base64 text over a 16-byte IV followed by the
 * ciphertext, and several tests take it apart to check that layout. Expected values come from
 * fixed vectors, from size arithmetic and from the openssl command when it is installed. Failures
 * are expected as results with an error or as nullopt, not as exceptions.
 */
#include "engine/platform/crypto.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform/files.hpp"
#include "tests/engine/platform/allocation_probe.hpp"
#include "tests/engine/platform/platform_test_support.hpp"

namespace {

/// The largest single allocation that `work` makes.
template <class Work>
std::size_t largestAllocationOf(Work work) {
    // The probe starts after the Work argument has been built and sees only operator new on this
    // thread, so copying the callable is not counted.
    platform_test::AllocationProbe probe;
    work();
    return probe.largest();
}

namespace crypto = engine::crypto;
using crypto::Bytes;

// Turns each pair of hex digits into one byte, so "0a1" gives just 0x0a and an odd last digit is
// dropped. Testing i + 1 against the size, rather than i against size - 1, avoids unsigned
// wrap-around on empty input.
Bytes fromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// Writes the high four bits first: 0xab gives 10 and 11, which index 'a' and 'b'.
std::string toHex(std::span<const std::uint8_t> bytes) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (auto b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Used as raw characters, not as hex: 16 characters make a 16-byte key, which selects AES-128.
constexpr std::string_view kKey16 = "0123456789abcdef";

// One pair checked in both directions: text is the expected encoding of bytes and also the input
// that must decode back to them.
struct Base64Case {
    const char* label;
    Bytes bytes;
    const char* text;
};

struct CryptoBase64Test : ::testing::TestWithParam<Base64Case> {};

TEST_P(CryptoBase64Test, EncodesAndDecodesBothWays) {
    const auto& c = GetParam();
    EXPECT_EQ(crypto::base64Encode(c.bytes), c.text);
    EXPECT_EQ(crypto::base64Decode(c.text), c.bytes);
}

// The lengths cover each remainder of three: one byte left over gives two pads, two give one pad,
// none gives no pad. The bytes FB FF BF split into the six-bit values 62, 63, 62, 63, which reach
// the last two letters of the alphabet, "+/+/".
INSTANTIATE_TEST_SUITE_P(Cases, CryptoBase64Test,
                         ::testing::Values(Base64Case{"Empty", {}, ""},
                                           Base64Case{"TwoPads", bytesOf("f"), "Zg=="},
                                           Base64Case{"OnePad", bytesOf("fo"), "Zm8="},
                                           Base64Case{"NoPad", bytesOf("foo"), "Zm9v"},
                                           Base64Case{"FourBytes", bytesOf("foob"), "Zm9vYg=="},
                                           Base64Case{"FiveBytes", bytesOf("fooba"), "Zm9vYmE="},
                                           Base64Case{"SixBytes", bytesOf("foobar"), "Zm9vYmFy"},
                                           Base64Case{"PlusAndSlash", {0xFB, 0xFF, 0xBF}, "+/+/"},
                                           Base64Case{"ZeroBytes", {0, 0, 0, 0}, "AAAAAA=="}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CryptoTest, Base64RejectsMalformedText) {
    // Covers incomplete groups, misplaced or surplus padding, data after padding, the URL-safe
    // letters '-' and '_', and bytes outside ASCII.
    for (const char* text : {"Zg", "Zg=", "Z===", "=Zg=", "Zm=v", "Zg==Zg==", "Zg===", "Zm9v!", "Zm9-", "Zm9_",
                             "Zm9v\xC3\xA9"}) {
        EXPECT_EQ(crypto::base64Decode(text), std::nullopt) << text;
    }
    // Line breaks are the exception: CR and LF are skipped, between groups and at the end.
    EXPECT_EQ(crypto::base64Decode("Zm9v\r\nYmFy\n"), bytesOf("foobar"));
}

TEST(CryptoTest, Base64EncodingAllocatesByTheSizeOfItsInput) {
    const Bytes small(30, 0xAB);
    std::string text;
    const std::size_t largest = largestAllocationOf([&] { text = crypto::base64Encode(small); });
    // 30 bytes are 10 groups of three, so 40 characters. The limit of 64 leaves room for a
    // terminator and rounding, but not for a large fixed-size buffer.
    EXPECT_EQ(text.size(), 40u);
    EXPECT_LE(largest, 64u) << "bytes allocated at once to encode 30 bytes";
}

TEST(CryptoTest, LargeInputsRoundTripAcrossInternalChunks) {
    // The extra 7 bytes make the size, 3145735, a multiple of neither 3 nor 16, so both the Base64
    // and the AES path must handle a partial last group after the full ones.
    auto random = crypto::randomBytes(3 * 1024 * 1024 + 7);
    ASSERT_TRUE(random.ok()) << random.error();
    const Bytes& data = random.value();
    const std::string text = crypto::base64Encode(data);
    // Rounds up to whole groups: 3145737 / 3 = 1048579 groups, times 4 is 4194316 characters.
    EXPECT_EQ(text.size(), (data.size() + 2) / 3 * 4);
    // The encoder must return one unbroken line, however long the input.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(crypto::base64Decode(text), data);

    const Bytes key = bytesOf(kKey16), iv(16, 7);
    const auto sealed = crypto::aesCbcEncrypt(key, iv, data);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    // PKCS#7 adds at least one byte, so the size goes to the next multiple of 16 above it: here 9
    // bytes of padding give 3145744.
    EXPECT_EQ(sealed.value().size(), (data.size() / 16 + 1) * 16);
    const auto opened = crypto::aesCbcDecrypt(key, iv, sealed.value());
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value(), data);
}

// Both strings are hex. Keys of 32, 48 and 64 digits are 16, 24 and 32 bytes, and that length
// alone picks the cipher, as no test passes a cipher name.
struct AesVector {
    const char* label;
    const char* key;
    const char* firstBlock;
};

struct CryptoAesVectorTest : ::testing::TestWithParam<AesVector> {};

// The standard CBC example: one block of plaintext, IV 00..0f; PKCS#7 then adds a full padding block.
TEST_P(CryptoAesVectorTest, KeySizeSelectsCipher) {
    const auto& v = GetParam();
    const Bytes iv = fromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = fromHex("6bc1bee22e409f96e93d7e117393172a");
    const auto sealed = crypto::aesCbcEncrypt(fromHex(v.key), iv, plain);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    ASSERT_EQ(sealed.value().size(), 32u);
    // The vector covers just the first block; the padding block after it is checked by the
    // decryption below.
    EXPECT_EQ(toHex(std::span(sealed.value()).first(16)), v.firstBlock);
    const auto opened = crypto::aesCbcDecrypt(fromHex(v.key), iv, sealed.value());
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.value(), plain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CryptoAesVectorTest,
    ::testing::Values(AesVector{"Aes128", "2b7e151628aed2a6abf7158809cf4f3c", "7649abac8119b246cee98e9b12e9197d"},
                      AesVector{"Aes192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
                                "4f021db243bc633d7178183a9fa071e8"},
                      AesVector{"Aes256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
                                "f58c4c04d6e5f1ba779eabfb5f7bfbd6"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CryptoTest, EachEncryptionUsesAFreshIvAndBothDecrypt) {
    const std::string json = "{\n  \"scene\": \"Level1\",\n  \"playerData\": {\"playerHealth\": 100}\n}";
    const auto first = crypto::encryptToBase64(kKey16, json);
    const auto second = crypto::encryptToBase64(kKey16, json);
    ASSERT_TRUE(first.ok()) << first.error();
    ASSERT_TRUE(second.ok()) << second.error();
    EXPECT_NE(first.value(), second.value());
    // Each payload starts with its 16-byte IV, so comparing the first 16 bytes compares the IVs
    // themselves.
    const Bytes firstPayload = *crypto::base64Decode(first.value());
    const Bytes secondPayload = *crypto::base64Decode(second.value());
    EXPECT_NE(Bytes(firstPayload.begin(), firstPayload.begin() + 16),
              Bytes(secondPayload.begin(), secondPayload.begin() + 16));
    // The JSON is 62 bytes, padded to 64; with the IV in front the payload is 80.
    EXPECT_EQ(firstPayload.size(), 16 + (json.size() / 16 + 1) * 16);

    for (const auto* sealed : {&first, &second}) {
        const auto opened = crypto::decryptFromBase64(kKey16, sealed->value());
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.value(), json);
    }
}

TEST(CryptoTest, OutputDecryptsWithTheSystemOpensslCommand) {
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
    platform_test::TempFolder dir;
    const std::string text = "{\"inv_slot_0\": \"null\", \"caf\xC3\xA9\": 1}";
    const auto sealed = crypto::encryptToBase64(kKey16, text);
    ASSERT_TRUE(sealed.ok()) << sealed.error();
    const auto payload = crypto::base64Decode(sealed.value());
    ASSERT_TRUE(payload.has_value());
    const std::span<const std::uint8_t> all(*payload);
    // The command takes the IV as an argument, so only the ciphertext after the first 16 bytes
    // goes into the file.
    ASSERT_TRUE(engine::files::writeBytes(dir.file("cipher.bin"), all.subspan(16)));

    // openssl reads -K and -iv as hex, hence toHex over the raw key characters. It also strips the
    // PKCS#7 padding, so its output must equal the text byte for byte.
    const std::string command = "openssl enc -d -aes-128-cbc -K " + toHex(bytesOf(kKey16)) + " -iv " +
                                toHex(all.first(16)) + " -in '" + dir.file("cipher.bin") + "' -out '" +
                                dir.file("plain.txt") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_EQ(engine::files::readText(dir.file("plain.txt")), text);
}

TEST(CryptoTest, WrongKeyOrIvSizeFailsCleanly) {
    const Bytes iv(16, 0), plain = bytesOf("text");
    // Sizes just beside 16 and 32, along with none at all and twice the largest, so a key is
    // neither cut nor filled up to fit.
    for (std::size_t size : {0u, 15u, 17u, 31u, 33u, 64u}) {
        const auto sealed = crypto::aesCbcEncrypt(Bytes(size, 1), iv, plain);
        EXPECT_FALSE(sealed.ok()) << size;
        EXPECT_NE(sealed.error().find("16, 24 or 32"), std::string::npos) << sealed.error();
        EXPECT_FALSE(crypto::aesCbcDecrypt(Bytes(size, 1), iv, Bytes(16, 0)).ok()) << size;
    }
    EXPECT_FALSE(crypto::aesCbcEncrypt(bytesOf(kKey16), Bytes(15, 0), plain).ok());
    EXPECT_FALSE(crypto::encryptToBase64("short key", "text").ok());
    const auto sealed = crypto::encryptToBase64(kKey16, "text");
    ASSERT_TRUE(sealed.ok());
    // One character too many must fail as well, rather than being cut to the 16 that would
    // decrypt.
    EXPECT_FALSE(crypto::decryptFromBase64("0123456789abcdef0", sealed.value()).ok());
}

TEST(CryptoTest, DamagedCiphertextFailsCleanly) {
    const Bytes key = bytesOf(kKey16), iv(16, 3);
    const auto sealed = crypto::aesCbcEncrypt(key, iv, bytesOf("{\"playerHealth\": 100}"));
    ASSERT_TRUE(sealed.ok());

    Bytes flipped = sealed.value();
    // Changing one bit of the last ciphertext block scrambles that whole block on decryption,
    // padding included. Key, IV and text are fixed, so the outcome is the same on every run.
    flipped.back() ^= 0x01;
    EXPECT_FALSE(crypto::aesCbcDecrypt(key, iv, flipped).ok());
    // 21 bytes of text make 32 of ciphertext; 31 is no longer a whole number of blocks.
    Bytes cut(sealed.value().begin(), sealed.value().end() - 1);
    EXPECT_FALSE(crypto::aesCbcDecrypt(key, iv, cut).ok());
    EXPECT_FALSE(crypto::aesCbcDecrypt(key, iv, Bytes{}).ok());

    const auto text = crypto::encryptToBase64(kKey16, "{\"scene\": \"Level1\"}");
    ASSERT_TRUE(text.ok());
    EXPECT_FALSE(crypto::decryptFromBase64("fedcba9876543210", text.value()).ok());
    EXPECT_FALSE(crypto::decryptFromBase64(kKey16, "{\"scene\": \"Level1\"}").ok());  // plain JSON, not Base64
    // Valid Base64, but after the 16-byte IV only 4 bytes remain, less than one block.
    EXPECT_FALSE(crypto::decryptFromBase64(kKey16, crypto::base64Encode(Bytes(20, 1))).ok());
    EXPECT_FALSE(crypto::decryptFromBase64(kKey16, "").ok());
}

TEST(CryptoTest, RandomBytesHaveTheSizeAskedAndDiffer) {
    const auto a = crypto::randomBytes(32), b = crypto::randomBytes(32);
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(a.value().size(), 32u);
    EXPECT_NE(a.value(), b.value());
    // Asking for nothing is a success, not an error.
    EXPECT_TRUE(crypto::randomBytes(0).ok());
}

}  // namespace
