// The engine's one logger: info, warning and error lines, made safe to print, routed to a replaceable sink.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every line as written (rich-text colour tags included), made safe as log::write says.
using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

/// Lines longer than this keep their start and their end around a note of how much was cut.
inline constexpr std::size_t kMaxLineBytes = 4096;

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
/// Lines often carry names and values from files, so control characters are escaped ("\n", "\t",
/// "\x1B", "\u009B") and a line over kMaxLineBytes is shortened: no value can break a line in two,
/// drive a terminal or flood the log.
void write(LogLevel level, std::string_view text);

/// Replaces the sink; an empty sink restores the default, which prints each line to standard output.
void setSink(LogSink sink);

/// Drops lines below this level before they reach the sink (the runner's --quiet).
void setMinimumLevel(LogLevel level);

const char* levelName(LogLevel level);

}  // namespace log
}  // namespace engine
