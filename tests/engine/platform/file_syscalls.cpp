/*
 * Receives the fsync and rename calls that the linker redirects to the __wrap_ names, records them
 * in the shared FileSyscalls and passes them on to the __real_ functions, unless a folder sync is
 * set to fail.
 */
#include "tests/engine/platform/file_syscalls.hpp"

#include <sys/stat.h>

#include <cerrno>

extern "C" int __real_fsync(int fd);
extern "C" int __real_rename(const char* from, const char* to);

namespace platform_test {

FileSyscalls& FileSyscalls::get() {
    static FileSyscalls s;
    return s;
}

}  // namespace platform_test

extern "C" int __wrap_fsync(int fd) {
    platform_test::FileSyscalls& s = platform_test::FileSyscalls::get();
    struct stat info {};
    // If fstat fails the descriptor counts as a file, so it is never given the injected error.
    const bool folder = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    if (s.recording) s.calls.push_back(folder ? "fsync folder" : "fsync file");
    if (folder && s.folderSyncError != 0) {
        errno = s.folderSyncError;
        return -1;
    }
    return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
    platform_test::FileSyscalls& s = platform_test::FileSyscalls::get();
    if (s.recording) s.calls.push_back("rename");
    return __real_rename(from, to);
}
