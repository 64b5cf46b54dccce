/*
 * Writes new contents to a temporary file beside the target and renames it into place, so the
 * target is touched only by the rename. Each failure before that point removes the temporary file
 * and reports the reason from errno. A process that dies in between leaves the file behind, and
 * RemoveLeftovers finds it by its name pattern.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileSync.h"

namespace engine {
namespace {

// A write may take only part of the text, so it goes on from the count written so far; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

constexpr std::string_view kTempMark = ".tmp-";
constexpr size_t kTempLetters = 6;  // mkstemp's XXXXXX

std::string Failure(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

}  // namespace

bool AtomicFile::Replace(const std::string& path, const std::string& text, std::optional<mode_t> mode,
                         std::string& error) {
    std::string pattern = path + std::string(kTempMark) + std::string(kTempLetters, 'X');
    // mkstemp writes the chosen letters over the X's, so it needs a writable buffer ending in a
    // null.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());  // owner-only until told otherwise
    if (fd < 0) {
        error = Failure("cannot create a temporary file beside", path);
        return false;
    }
    const std::string temp(name.data());
    if (!mode) {
        struct stat old {};
        // The mask keeps the permission bits and drops the file type. Without an old file, mode
        // stays empty and mkstemp's owner-only permissions remain.
        if (::stat(path.c_str(), &old) == 0) mode = old.st_mode & 07777;
    }
    // The sync must come before the rename, or a crash could leave the new name on contents that
    // never reached the disk.
    const bool written = (!mode || ::fchmod(fd, *mode) == 0) && WriteAll(fd, text) && ::fsync(fd) == 0;
    // Saved because close may overwrite errno before the message is made.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (!written) errno = writeErrno;
        error = Failure("cannot write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        error = Failure("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    FileSync::Folder(std::filesystem::path(path).parent_path());  // a rename is durable only once its folder is synced
    return true;
}

void AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + std::string(kTempMark);
    std::error_code error;
    std::filesystem::directory_iterator entries(target.parent_path().empty() ? "." : target.parent_path(), error);
    if (error) return;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // Both length and prefix must fit: for "save.json" that means "save.json.tmp-" and exactly
        // six more characters. The match goes by name alone, so no Replace of this path may be
        // running.
        if (name.size() != prefix.size() + kTempLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!entry.is_regular_file(error)) continue;
        if (std::filesystem::remove(entry.path(), error)) {
            Log::Warning("storage: removed " + entry.path().string() + ", left by an interrupted write");
        } else if (error) {
            Log::Error("storage: cannot remove the leftover " + entry.path().string() + ": " + error.message());
        }
    }
}

}  // namespace engine
