// The engine's one logger: info, warning and error lines kept verbatim, routed to a replaceable sink.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every line exactly as written (rich-text colour tags included).
using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace log {

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(LogLevel level, std::string_view text);

/// Replaces the sink; an empty sink restores the default, which prints each line to standard output.
void setSink(LogSink sink);

/// Drops lines below this level before they reach the sink (the runner's --quiet).
void setMinimumLevel(LogLevel level);

const char* levelName(LogLevel level);

}  // namespace log
}  // namespace engine
