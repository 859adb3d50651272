// JSON text in and out without exceptions: parsing that reports errors, dumping that never fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.hpp"

namespace engine {

/// Deepest nesting of arrays and objects that parseJson accepts; deeper text is rejected as
/// malformed, so no later walk of a tree can exhaust the stack.
inline constexpr int kMaxJsonDepth = 512;

/// None for text that is not one complete JSON value (trailing text is an error); `error` then
/// receives a readable reason. Never throws.
std::optional<Json> parseJson(std::string_view text, std::string* error = nullptr);

/// UTF-8 text; `indent` spaces per level, or a compact single line when negative. Invalid UTF-8 in
/// strings is replaced by U+FFFD rather than failing. Never throws.
std::string dumpJson(const Json& json, int indent = 2);

}  // namespace engine
