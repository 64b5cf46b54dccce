/*
 * Makes a uniquely named folder under the system's temporary one, and removes it in the
 * destructor.
 */
#include "app/record/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

ScratchFolder::~ScratchFolder() {
    // Stays empty unless Make succeeded, so there is nothing to remove.
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ScratchFolder::Make(std::string& error) {
    std::error_code ec;
    const std::string pattern = (std::filesystem::temp_directory_path(ec) / "fightgame-replay-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (ec || !mkdtemp(name.data())) {
        error = std::string("cannot make a folder for the replay's profile: ") + std::strerror(errno);
        return false;
    }
    path_ = name.data();
    return true;
}
