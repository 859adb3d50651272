#include "engine/platform/json.hpp"

#include <exception>

#include "engine/core/json.hpp"

namespace engine {
namespace {

/// Nesting depth of the text's arrays and objects, brackets inside strings not counted. Stops
/// counting once past the limit.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            if (deepest > kMaxJsonDepth) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

/// The library's messages open with an internal id in brackets; the rest reads on its own.
std::string readable(const char* what) {
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

}  // namespace

std::optional<Json> parseJson(std::string_view text, std::string* error) {
    if (nestingDepth(text) > kMaxJsonDepth) {
        if (error) *error = "nesting deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        if (error) *error = readable(e.what());
    } catch (...) {
        if (error) *error = "unknown parse failure";
    }
    return std::nullopt;
}

std::string dumpJson(const Json& json, int indent) {
    try {
        return json.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (...) {
        // Only allocation can fail here once invalid UTF-8 is replaced.
        return {};
    }
}

}  // namespace engine
