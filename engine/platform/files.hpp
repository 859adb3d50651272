// File and folder operations over std::filesystem: atomic writes, pattern listing, confined names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

/// Paths are UTF-8 text. These functions never throw and never log: the caller knows what a failure
/// means and writes its own line. Writers that can fail say why through the optional `error`.

bool exists(const std::string& path);
bool isDirectory(const std::string& path);
/// Creates the folder and every missing parent; true when the folder exists afterwards.
bool createDirectory(const std::string& path, std::string* error = nullptr);

/// Names (not paths) of the regular files directly in `folder` whose names match `pattern`, in
/// ascending byte order. Empty when the folder is missing or unreadable.
std::vector<std::string> listFiles(const std::string& folder, std::string_view pattern = "*");
/// Case-sensitive: '?' is exactly one character (one UTF-8 sequence), '*' any run, even empty.
bool matchesPattern(std::string_view name, std::string_view pattern);

/// The whole file; none when it is missing, not a regular file or unreadable.
std::optional<std::string> readText(const std::string& path);
std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path);

/// Atomic replace: writes a temporary file in the same folder, flushes it to disk, renames it over
/// the target and flushes the folder, so a write reported done survives a power cut. On failure the
/// old file is untouched and the temporary file removed. Temporaries of the target that an earlier
/// write left behind (a crash, a kill) are removed first. The folder must exist. A failure to flush
/// the folder after the rename fails the write too, though the new file is whole and in place then:
/// `inPlace` (when given) says whether the file took the target's place.
bool writeText(const std::string& path, std::string_view text, std::string* error = nullptr, bool* inPlace = nullptr);
bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error = nullptr);

/// Removes a file or an empty folder; false when nothing was removed.
bool remove(const std::string& path);
/// Copies a regular file (read whole, so meant for small files), atomically as writeText does. Without `overwrite` an existing target is
/// kept and the copy fails.
bool copy(const std::string& from, const std::string& to, bool overwrite, std::string* error = nullptr);
/// This file system has no hidden attribute: a no-op that reports success.
bool setHidden(const std::string& path, bool hidden);

/// True only for a name that stays inside its folder: not empty, no '/', '\\' or NUL, no "..", and
/// not made of dots only.
bool isPlainFileName(std::string_view name);
/// `folder` + '/' + `name` (no doubled '/'), or none when `name` is not a plain file name.
std::optional<std::string> joinConfined(std::string_view folder, std::string_view name);

}  // namespace engine::files
