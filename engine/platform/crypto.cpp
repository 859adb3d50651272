/*
 * Turns text into encrypted Base64 and back, on top of byte-level helpers that can also be used
 * alone. Encrypting draws an IV, runs the cipher and encodes the IV and ciphertext as one payload;
 * decrypting undoes these steps in reverse and checks sizes, padding and UTF-8 on the way. Both
 * directions share runCipher, which makes a new context for each call, so no cipher state is kept
 * between calls. Failures come back as a Result or an empty optional, and OpenSSL's error queue is
 * cleared where one of its calls fails.
 */
#include "engine/platform/crypto.hpp"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace engine::crypto {
namespace {

// OpenSSL counts in int; large inputs go through in pieces well below that.
constexpr std::size_t kChunk = 3 * 1024 * 1024;

// A view and not a copy: the text must outlive the span.
std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Gives the six-bit value of a character, or -1 outside the alphabet. '=' is also -1, so the
// decoder handles padding before it asks.
int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

const EVP_CIPHER* cipherForKey(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Walks the text one sequence at a time; the lead byte sets the length and narrows the second
// byte's range. That refuses overlong forms, surrogates and values above U+10FFFF: E0 80 80 fails
// because E0 needs a second byte of at least A0, while F4 8F BF BF, the highest code point,
// passes.
bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c < 0x80) length = 1;
        else if (c >= 0xC2 && c <= 0xDF) length = 2;
        else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0) low = 0xA0;
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { Encrypt, Decrypt };

// The sizes are checked first because OpenSSL gets bare pointers and reads as many key and IV
// bytes as the cipher needs.
Result<Bytes> runCipher(Direction direction, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                        std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = cipherForKey(key.size());
    if (!cipher) {
        return Result<Bytes>::failure("AES key must be 16, 24 or 32 bytes, not " + std::to_string(key.size()));
    }
    if (iv.size() != kIvSize) {
        return Result<Bytes>::failure("AES-CBC IV must be 16 bytes, not " + std::to_string(iv.size()));
    }
    // Padding gives even an empty plaintext one full block, so empty ciphertext cannot be valid.
    // Plaintext may have any length.
    if (direction == Direction::Decrypt && (input.empty() || input.size() % kBlockSize != 0)) {
        return Result<Bytes>::failure("ciphertext of " + std::to_string(input.size()) +
                                      " bytes is not a whole number of AES blocks");
    }
    const int enc = direction == Direction::Encrypt ? 1 : 0;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), enc) != 1) {
        // The error queue belongs to the thread; an entry left there could be taken for the
        // failure of a later OpenSSL call.
        ERR_clear_error();
        return Result<Bytes>::failure("AES-CBC could not be set up");
    }
    // Padding adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plaintext get a
    // 36-byte buffer and fill 32 of it.
    Bytes output(input.size() + kBlockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < input.size(); offset += kChunk) {
        const std::size_t size = std::min(kChunk, input.size() - offset);
        int n = 0;
        // The context carries partial blocks and chaining from one piece to the next, so n may
        // differ from size and the write position has to follow n.
        if (EVP_CipherUpdate(ctx.get(), output.data() + written, &n, input.data() + offset,
                             static_cast<int>(size)) != 1) {
            ERR_clear_error();
            return Result<Bytes>::failure("AES-CBC failed");
        }
        written += static_cast<std::size_t>(n);
    }
    int n = 0;
    // Encrypting writes the padded last block here, the only output for empty input. Decrypting
    // checks the padding and releases the held-back last block without it.
    if (EVP_CipherFinal_ex(ctx.get(), output.data() + written, &n) != 1) {
        ERR_clear_error();
        return Result<Bytes>::failure(direction == Direction::Decrypt
                                          ? "AES-CBC padding is invalid (wrong key or damaged data)"
                                          : "AES-CBC failed");
    }
    written += static_cast<std::size_t>(n);
    output.resize(written);
    return Result<Bytes>::success(std::move(output));
}

}  // namespace

std::string base64Encode(std::span<const std::uint8_t> bytes) {
    // Encoded straight into the result, sized by the input; EVP_EncodeBlock ends each piece with a
    // NUL, which the one spare byte takes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    std::size_t written = 0;
    // Whole groups of three per chunk, so only the last chunk carries padding.
    for (std::size_t offset = 0; offset < bytes.size(); offset += kChunk) {
        const std::size_t size = std::min(kChunk, bytes.size() - offset);
        // The returned length leaves out the NUL, so the next piece overwrites it. Four bytes make
        // 8 characters in a 9-byte buffer, and the resize below drops the spare.
        const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()) + written, bytes.data() + offset,
                                      static_cast<int>(size));
        written += static_cast<std::size_t>(n);
    }
    text.resize(written);
    return text;
}

std::string base64Encode(std::string_view bytes) { return base64Encode(asBytes(bytes)); }

// Collects four characters into 24 bits and then emits up to three bytes. "TWE=" gives 19, 22 and
// 4; shifted by 6 for the one '=', the group is 0x4D6100, and its top two bytes are "Ma". Empty
// text decodes to no bytes, which is a success.
std::optional<Bytes> base64Decode(std::string_view text) {
    // Validated and decoded here rather than by EVP_DecodeBlock, which neither rejects misplaced
    // padding nor reports the padded length.
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int inGroup = 0;
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            // Padding may only fill the last one or two places of the final group.
            if (inGroup < 2) return std::nullopt;
            ++padding;
            ++inGroup;
        } else {
            const int value = base64Value(c);
            // Refuses data after '=' in the same group, as in "TQ=A", and also after a padded
            // group, where padding is -1.
            if (value < 0 || padding != 0) return std::nullopt;
            group = (group << 6) | static_cast<std::uint32_t>(value);
            ++inGroup;
        }
        if (inGroup == 4) {
            // Padding places added no bits, so the shift moves the real ones up to where a full
            // group has them.
            group <<= 6 * padding;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            inGroup = 0;
            if (padding > 0) padding = -1;  // nothing may follow a padded group
        }
    }
    // A last group of fewer than four places, padding included, is refused.
    if (inGroup != 0) return std::nullopt;
    return bytes;
}

// Filled in pieces because RAND_bytes takes an int length. A failure in a later piece discards the
// earlier ones, and a count of 0 succeeds without asking the generator.
Result<Bytes> randomBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t offset = 0; offset < count; offset += kChunk) {
        const std::size_t size = std::min(kChunk, count - offset);
        if (RAND_bytes(bytes.data() + offset, static_cast<int>(size)) != 1) {
            ERR_clear_error();
            return Result<Bytes>::failure("the system's random generator failed");
        }
    }
    return Result<Bytes>::success(std::move(bytes));
}

Result<Bytes> aesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plaintext) {
    return runCipher(Direction::Encrypt, key, iv, plaintext);
}

Result<Bytes> aesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> ciphertext) {
    return runCipher(Direction::Decrypt, key, iv, ciphertext);
}

// The key text is used as it is, so its length in bytes, not in characters, must be 16, 24 or 32.
// A 5-byte text becomes a 16-byte IV and one 16-byte block, 44 Base64 characters in all.
Result<std::string> encryptToBase64(std::string_view keyUtf8, std::string_view plaintextUtf8) {
    auto iv = randomBytes(kIvSize);
    if (!iv) return Result<std::string>::failure(iv.error());
    auto ciphertext = aesCbcEncrypt(asBytes(keyUtf8), iv.value(), asBytes(plaintextUtf8));
    if (!ciphertext) return Result<std::string>::failure(ciphertext.error());
    // Moved only now, as the encryption above still had to read the IV.
    Bytes payload = std::move(iv).value();
    payload.insert(payload.end(), ciphertext.value().begin(), ciphertext.value().end());
    return Result<std::string>::success(base64Encode(payload));
}

Result<std::string> decryptFromBase64(std::string_view keyUtf8, std::string_view text) {
    const auto payload = base64Decode(text);
    if (!payload) return Result<std::string>::failure("encrypted text is not valid Base64");
    // Must come before the split below, since taking more bytes than a span holds is undefined. A
    // payload of 33 bytes passes here and fails in runCipher, because 17 is not a multiple of 16.
    if (payload->size() < kIvSize + kBlockSize) {
        return Result<std::string>::failure("encrypted data of " + std::to_string(payload->size()) +
                                            " bytes is too short for an IV and a block");
    }
    const std::span<const std::uint8_t> all(*payload);
    auto plaintext = aesCbcDecrypt(asBytes(keyUtf8), all.first(kIvSize), all.subspan(kIvSize));
    if (!plaintext) return Result<std::string>::failure(plaintext.error());
    std::string result = asText(plaintext.value());
    // A wrong key passes the padding check about once in 256 tries; the garbage is then almost
    // never valid UTF-8.
    if (!isValidUtf8(result)) {
        return Result<std::string>::failure("decrypted data is not UTF-8 text (wrong key or damaged data)");
    }
    return Result<std::string>::success(std::move(result));
}

}  // namespace engine::crypto
