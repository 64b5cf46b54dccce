#include "app/Profile.h"

#include <cstdlib>
#include <filesystem>

std::string DefaultProfileFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/fightgame";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/fightgame";
    return ".fightgame";
}

bool PrepareProfileFolder(const std::string& folder, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(folder, ec)) {
        if (!fs::is_directory(folder, ec)) {
            error = "the profile \"" + folder + "\" is not a folder";
            return false;
        }
        return true;
    }
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the profile folder \"" + folder + "\": " + ec.message();
        return false;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}
