#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine::files {
namespace fs = std::filesystem;

namespace {

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

std::string describe(const std::error_code& ec) { return ec.message(); }

/// Length of the UTF-8 sequence that starts at `text[i]`; a malformed byte counts as one character.
std::size_t charLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else if (lead >= 0xE0) length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2) length = 2;
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

std::vector<std::string_view> splitChars(std::string_view text) {
    std::vector<std::string_view> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = charLength(text, i);
        chars.push_back(text.substr(i, n));
        i += n;
    }
    return chars;
}

/// A temporary name in the target's own folder, unique across threads and processes.
fs::path temporaryPathFor(const fs::path& target) {
    static std::atomic<unsigned long> counter{0};
    fs::path temp = target;
    temp.replace_filename("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter.fetch_add(1)));
    return temp;
}

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return (::close(fd) == 0) && synced;
}

/// Renames the finished temporary file over the target, or removes it when that fails.
bool commit(const fs::path& temp, const fs::path& target, std::string* error) {
    std::error_code ec;
    fs::rename(temp, target, ec);
    if (ec) {
        setError(error, "cannot replace " + target.string() + ": " + describe(ec));
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool writeAtomically(const std::string& path, const char* data, std::size_t size, std::string* error) {
    if (path.empty()) {
        setError(error, "empty path");
        return false;
    }
    const fs::path target(path);
    std::error_code ec;
    // A folder at the target is refused by the rename, which never replaces a folder with a file.
    const fs::path temp = temporaryPathFor(target);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        setError(error, "cannot create " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data, size);
    std::string why = ok ? "" : std::strerror(errno);
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = std::strerror(errno);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = std::strerror(errno);
    }
    if (!ok) {
        setError(error, "cannot write " + temp.string() + ": " + why);
        fs::remove(temp, ec);
        return false;
    }
    return commit(temp, target, error);
}

template <class Container>
std::optional<Container> readWhole(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    Container content;
    char buffer[16384];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.insert(content.end(), buffer, buffer + in.gcount());
    }
    if (in.bad()) return std::nullopt;
    return content;
}

}  // namespace

bool exists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool isDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool createDirectory(const std::string& path, std::string* error) {
    if (path.empty()) {
        setError(error, "empty path");
        return false;
    }
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code checkEc;
    if (fs::is_directory(path, checkEc)) return true;
    setError(error, "cannot create folder " + path + (ec ? ": " + describe(ec) : ""));
    return false;
}

bool matchesPattern(std::string_view name, std::string_view pattern) {
    const auto n = splitChars(name);
    const auto p = splitChars(pattern);
    // Greedy match with one backtrack point: the last '*' seen and where its run ended.
    std::size_t ni = 0, pi = 0;
    std::size_t starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && p[pi] == "*") {
            starP = pi++;
            starN = ni;
        } else if (pi < p.size() && (p[pi] == "?" || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == "*") ++pi;
    return pi == p.size();
}

std::vector<std::string> listFiles(const std::string& folder, std::string_view pattern) {
    std::vector<std::string> names;
    std::error_code ec;
    if (folder.empty()) return names;
    fs::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        if (matchesPattern(name, pattern)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> readText(const std::string& path) { return readWhole<std::string>(path); }

std::optional<std::vector<std::uint8_t>> readBytes(const std::string& path) {
    return readWhole<std::vector<std::uint8_t>>(path);
}

bool writeText(const std::string& path, std::string_view text, std::string* error) {
    return writeAtomically(path, text.data(), text.size(), error);
}

bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string* error) {
    return writeAtomically(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), error);
}

bool remove(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::remove(path, ec);
}

bool copy(const std::string& from, const std::string& to, bool overwrite, std::string* error) {
    std::error_code ec;
    if (from.empty() || !fs::is_regular_file(from, ec)) {
        setError(error, "no file " + from);
        return false;
    }
    if (to.empty()) {
        setError(error, "empty target path");
        return false;
    }
    if (!overwrite && fs::exists(to, ec)) {
        setError(error, to + " already exists");
        return false;
    }
    const fs::path temp = temporaryPathFor(to);
    fs::copy_file(from, temp, fs::copy_options::none, ec);
    if (ec || !syncFile(temp)) {
        setError(error, "cannot copy " + from + " to " + temp.string() + (ec ? ": " + describe(ec) : ""));
        fs::remove(temp, ec);
        return false;
    }
    return commit(temp, to, error);
}

bool setHidden(const std::string&, bool) { return true; }

bool isPlainFileName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    return name.find_first_not_of('.') != std::string_view::npos;
}

std::optional<std::string> joinConfined(std::string_view folder, std::string_view name) {
    if (!isPlainFileName(name)) return std::nullopt;
    std::string path(folder);
    if (!path.empty() && path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace engine::files
