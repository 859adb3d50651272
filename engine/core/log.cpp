/*
 * Filters each line by level, escapes or shortens it if needed, then hands it to the sink or
 * prints it to standard output. The sink and the minimum level are process-wide state behind
 * function-local statics, so they are ready on first use, even during static initialisation.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <string>
#include <utility>

namespace engine::log {
namespace {

// With a limit of 4096 the head keeps 3072 bytes and the tail 512. These sizes count input bytes,
// before escaping.
constexpr std::size_t kKeptHead = kMaxLineBytes * 3 / 4;
constexpr std::size_t kKeptTail = kMaxLineBytes / 8;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// C0 controls and DEL, or the lead of a UTF-8 encoded C1 control (U+0080 to U+009F).
bool isControlAt(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // Tests the size before reading the second byte, so a lone 0xC2 at the end of the text is not
    // a control and passes through unchanged.
    return c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
           isContinuation(text[i + 1]);
}

// Lets ordinary lines pass through without a copy; only a long line or one with a control
// character pays for a new string.
bool needsCare(std::string_view text) {
    if (text.size() > kMaxLineBytes) return true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isControlAt(text, i)) return true;
    }
    return false;
}

void appendEscaped(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!isControlAt(text, i)) {
            out += text[i];
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == 0xC2) {
            const auto code = static_cast<unsigned char>(text[++i]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
}

/// Moves a cut point back to the start of the UTF-8 sequence it falls in.
std::size_t charStart(std::string_view text, std::size_t at) {
    // Three steps back are enough, since a UTF-8 sequence has at most three continuation bytes;
    // the bound also stops a run of malformed bytes from dragging the cut far back.
    for (int back = 0; back < 3 && at > 0 && at < text.size() && isContinuation(text[at]); ++back) --at;
    return at;
}

/// The line with its control characters escaped, and shortened in the middle when too long.
std::string printable(std::string_view text) {
    std::string out;
    if (text.size() <= kMaxLineBytes) {
        appendEscaped(out, text);
        return out;
    }
    const std::size_t headEnd = charStart(text, kKeptHead);
    // For 5000 ASCII bytes the head ends at 3072 and the tail starts at 4488, so the note reports
    // 1416 bytes cut.
    const std::size_t tailStart = charStart(text, text.size() - kKeptTail);
    appendEscaped(out, text.substr(0, headEnd));
    out += " [... " + std::to_string(tailStart - headEnd) + " bytes cut ...] ";
    appendEscaped(out, text.substr(tailStart));
    return out;
}

LogSink& sink() {
    static LogSink s;
    return s;
}

LogLevel& minimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

}  // namespace

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void write(LogLevel level, std::string_view text) {
    if (static_cast<int>(level) < static_cast<int>(minimumLevel())) return;
    // Declared outside the branch because text becomes a view of it and is still read by the sink
    // or fwrite below.
    std::string safe;
    if (needsCare(text)) {
        safe = printable(text);
        text = safe;
    }
    if (sink()) {
        sink()(level, text);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

void info(std::string_view text) { write(LogLevel::Info, text); }
void warning(std::string_view text) { write(LogLevel::Warning, text); }
void error(std::string_view text) { write(LogLevel::Error, text); }
void setSink(LogSink s) { sink() = std::move(s); }
void setMinimumLevel(LogLevel level) { minimumLevel() = level; }

}  // namespace engine::log
