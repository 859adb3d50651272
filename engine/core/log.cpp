#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {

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
