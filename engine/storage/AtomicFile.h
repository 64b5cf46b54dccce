#pragma once

#include <sys/types.h>
#include <optional>
#include <string>

namespace engine {

// Replaces a file whole: a temporary file in the same folder is written, synced and
// renamed over the target, and the folder synced, so a crash leaves the old file or the
// new one, never half of either.
class AtomicFile {
public:
    // mode: the new file's permissions; none keeps the old file's (0600 for a new file).
    // False, with the reason in error and the target untouched, when it fails.
    static bool Replace(const std::string& path, const std::string& text, std::optional<mode_t> mode,
                        std::string& error);
    // Removes the temporary files a Replace of this path left behind when the process
    // died between writing and renaming; each one removed is logged.
    static void RemoveLeftovers(const std::string& path);
};

}  // namespace engine
