// Base64, random bytes and AES-CBC with PKCS#7 padding over OpenSSL EVP, returning results not throwing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kBlockSize = 16;
inline constexpr std::size_t kIvSize = 16;

/// A value or the reason there is none (text without a log level, ready for a log line).
template <class T>
class Result {
public:
    static Result success(T value) { return Result(std::move(value), {}); }
    static Result failure(std::string error) { return Result(std::nullopt, std::move(error)); }

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    /// Only when ok().
    const T& value() const& { return *value_; }
    T&& value() && { return std::move(*value_); }
    /// Empty when ok().
    const std::string& error() const { return error_; }

private:
    Result(std::optional<T> value, std::string error) : value_(std::move(value)), error_(std::move(error)) {}
    std::optional<T> value_;
    std::string error_;
};

/// Standard alphabet, '=' padding, no line breaks.
std::string base64Encode(std::span<const std::uint8_t> bytes);
std::string base64Encode(std::string_view bytes);
/// Accepts exactly what base64Encode writes, with ASCII white space allowed anywhere (files may end
/// in a line break); anything else is none.
std::optional<Bytes> base64Decode(std::string_view text);

/// Bytes from the system's secure generator.
Result<Bytes> randomBytes(std::size_t count);

/// A 16, 24 or 32 byte key selects AES-128, -192 or -256; the IV is 16 bytes. Other sizes, a
/// ciphertext that is not a whole number of blocks and bad padding are failures.
Result<Bytes> aesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> plaintext);
Result<Bytes> aesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> ciphertext);

/// Base64 of (a fresh random 16-byte IV followed by the ciphertext of the text); the key is the
/// text's UTF-8 bytes.
Result<std::string> encryptToBase64(std::string_view keyUtf8, std::string_view plaintextUtf8);
/// Reverses encryptToBase64. Bad Base64, input shorter than an IV plus one block, a wrong key or
/// padding, and a plaintext that is not valid UTF-8 are failures.
Result<std::string> decryptFromBase64(std::string_view keyUtf8, std::string_view text);

}  // namespace engine::crypto
