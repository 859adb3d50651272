#include "engine/platform/files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

namespace engine::files {
namespace fs = std::filesystem;

namespace {

constexpr int kCreateAttempts = 8;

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

// Temporaries are named "." + target name + ".tmp-" + writer's pid + "-" + a part unique to this
// process and write, so they sort beside their target, never repeat across runs and say who wrote them.
std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + ".tmp"; }

/// Random bits drawn once per process: with the counter they keep a later run that happens to get
/// the same pid from meeting the names of an earlier one.
std::uint64_t processNonce() {
    static const std::uint64_t nonce = [] {
        std::uint64_t value = 0;
        try {
            std::random_device device;
            value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        } catch (...) {
            // No system generator: the clock still differs between runs.
        }
        return value ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }();
    return nonce;
}

fs::path temporaryPathFor(const fs::path& target) {
    static std::atomic<std::uint64_t> counter{0};
    char unique[40];
    std::snprintf(unique, sizeof unique, "%016llx-%llu", static_cast<unsigned long long>(processNonce()),
                  static_cast<unsigned long long>(counter.fetch_add(1)));
    fs::path temp = target;
    temp.replace_filename(temporaryPrefix(target) + "-" + std::to_string(::getpid()) + "-" + unique);
    return temp;
}

/// The temporaries this process is writing now, which no sweep may take for stale.
struct InFlight {
    std::mutex mutex;
    std::set<std::string> paths;
};
InFlight& inFlight() {
    static InFlight f;
    return f;
}

class InFlightGuard {
public:
    explicit InFlightGuard(std::string path) : path_(std::move(path)) {
        std::lock_guard lock(inFlight().mutex);
        inFlight().paths.insert(path_);
    }
    ~InFlightGuard() {
        std::lock_guard lock(inFlight().mutex);
        inFlight().paths.erase(path_);
    }
    InFlightGuard(const InFlightGuard&) = delete;
    InFlightGuard& operator=(const InFlightGuard&) = delete;

private:
    std::string path_;
};

/// The pid in a temporary name of ours ("<prefix>-<pid>-..." now, "<prefix><pid>-..." before).
std::optional<long> writerOf(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    if (name.starts_with('-')) name.remove_prefix(1);
    long pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (ec != std::errc() || end == name.data() || end == name.data() + name.size() || *end != '-') return std::nullopt;
    return pid;
}

bool isRunning(long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

/// Removes what a write of the target that never finished left behind: temporaries of a process
/// that is gone, or of this one (an earlier run with the same pid) that no write here is using.
void removeStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = temporaryPrefix(target);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    const long self = ::getpid();
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;
        const fs::path path = it->path();
        const std::optional<long> writer = writerOf(path.filename().string(), prefix);
        if (!writer) continue;
        if (*writer == self) {
            std::lock_guard lock(inFlight().mutex);
            if (inFlight().paths.count(path.string())) continue;
        } else if (isRunning(*writer)) {
            continue;
        }
        std::error_code removeEc;
        fs::remove(path, removeEc);
    }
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

/// Flushes the folder's entries, so a rename into it survives a power cut. A file system that cannot
/// flush folders (EINVAL) has nothing more to give and counts as flushed.
bool syncFolder(const fs::path& folder, std::string* error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        setError(error, "cannot open the folder " + folder.string() + " to flush it: " + std::strerror(errno));
        return false;
    }
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int why = errno;
    ::close(fd);
    if (!synced) setError(error, "cannot flush the folder " + folder.string() + ": " + std::strerror(why));
    return synced;
}

/// Renames the finished temporary file over the target, or removes it when that fails.
bool commit(const fs::path& temp, const fs::path& target, std::string* error, bool* inPlace) {
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        setError(error, "cannot replace " + target.string() + ": " + std::strerror(errno));
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    if (inPlace) *inPlace = true;
    return syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."), error);
}

bool writeAtomically(const std::string& path, const char* data, std::size_t size, std::string* error,
                     bool* inPlace = nullptr) {
    if (inPlace) *inPlace = false;
    if (path.empty()) {
        setError(error, "empty path");
        return false;
    }
    const fs::path target(path);
    removeStaleTemporaries(target);
    // A folder at the target is refused by the rename, which never replaces a folder with a file.
    fs::path temp;
    std::optional<InFlightGuard> guard;
    int fd = -1;
    // A name taken already (it cannot be one of ours, but the folder is shared) is tried again anew.
    for (int attempt = 0; attempt < kCreateAttempts && fd < 0; ++attempt) {
        temp = temporaryPathFor(target);
        guard.reset();
        guard.emplace(temp.string());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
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
        std::error_code ec;
        fs::remove(temp, ec);
        return false;
    }
    return commit(temp, target, error, inPlace);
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

bool writeText(const std::string& path, std::string_view text, std::string* error, bool* inPlace) {
    return writeAtomically(path, text.data(), text.size(), error, inPlace);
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
    const std::optional<std::string> content = readWhole<std::string>(from);
    if (!content) {
        setError(error, "cannot read " + from);
        return false;
    }
    return writeAtomically(to, content->data(), content->size(), error);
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
