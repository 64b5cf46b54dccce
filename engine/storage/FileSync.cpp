/*
 * Opens a path read-only, calls fsync on it and closes it again, for a file or a directory.
 */
#include "engine/storage/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

bool SyncOpened(const char* path, int flags) {
    const int fd = ::open(path, flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

bool FileSync::File(const std::filesystem::path& file) { return SyncOpened(file.c_str(), O_RDONLY); }

bool FileSync::Folder(const std::filesystem::path& folder) {
    // An empty path, such as the parent_path of a bare file name, means the current folder.
    return SyncOpened(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
}

}  // namespace engine
