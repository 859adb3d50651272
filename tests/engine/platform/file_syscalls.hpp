// The platform test binary links fsync and rename through recorders (-Wl,--wrap), so tests can see
// the order of a write's steps and make a step fail as a full or broken disk would.
#pragma once

#include <string>
#include <vector>

namespace platform_test {

struct FileSyscalls {
    /// "fsync file", "fsync folder" and "rename", in call order, while recording.
    std::vector<std::string> calls;
    bool recording = false;
    /// errno given to every fsync of a folder instead of running it; 0 runs it.
    int folderSyncError = 0;

    /// The one instance the wrappers report to; tests run one at a time in their own process.
    static FileSyscalls& get();
};

/// Records and injects for the life of the scope.
class RecordFileSyscalls {
public:
    RecordFileSyscalls() {
        FileSyscalls::get() = {};
        FileSyscalls::get().recording = true;
    }
    ~RecordFileSyscalls() { FileSyscalls::get() = {}; }
    RecordFileSyscalls(const RecordFileSyscalls&) = delete;
    RecordFileSyscalls& operator=(const RecordFileSyscalls&) = delete;

    FileSyscalls& operator*() const { return FileSyscalls::get(); }
    FileSyscalls* operator->() const { return &FileSyscalls::get(); }
};

}  // namespace platform_test
