/*
 * Finds, creates and opens the folder a run keeps its data in, and tells whether a path would
 * write into that folder. Opening has a fixed order: the folder itself, the user's settings, the
 * network flag read from the settings, then the two stores, stopping at the first that fails. The
 * inside test resolves both paths in the same way before it compares them, so two spellings of one
 * place count as one.
 */
#include "app/Profile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/net/Network.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"

std::string DefaultProfileFolder() {
    // A variable that is set but empty counts as unset. With neither of the two, the folder is
    // relative to the working directory.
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

namespace {

// The absolute path with links and ".." resolved as far as the path exists, without a
// trailing separator.
std::filesystem::path WeaklyResolved(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) resolved = fs::absolute(path, ec).lexically_normal();
    // "a/b/" ends in an empty file name, which IsInsideFolder would compare as one more component.
    // The root has no relative part and stays as it is.
    if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
    return resolved;
}

// As WeaklyResolved, and a last link that names a file not there yet (such as the log a
// store makes when it opens) followed to where a write through it would land.
std::filesystem::path Resolved(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;  // as the kernel follows, before it gives up on a loop
    fs::path resolved = WeaklyResolved(path);
    std::error_code ec;
    for (int link = 0; link < kMostLinks && fs::is_symlink(fs::symlink_status(resolved, ec)); ++link) {
        const fs::path target = fs::read_symlink(resolved, ec);
        if (ec) break;
        // A relative target starts from the link's own folder; an absolute one replaces the left
        // side of the / operator.
        resolved = WeaklyResolved(resolved.parent_path() / target);
    }
    return resolved;
}

bool IsHardLinkInto(const std::filesystem::path& file, const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A file with a single name cannot be linked from the folder, so the walk through it is
    // skipped.
    if (!fs::is_regular_file(file, ec) || fs::hard_link_count(file, ec) < 2 || ec) return false;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (fs::equivalent(it->path(), file, ec)) return true;
    }
    return false;
}

}  // namespace

bool IsInsideFolder(const std::string& file, const std::string& folder) {
    const std::filesystem::path resolvedFile = Resolved(file);
    const std::filesystem::path resolvedFolder = Resolved(folder);
    const auto [stop, ignored] =
        std::mismatch(resolvedFolder.begin(), resolvedFolder.end(), resolvedFile.begin(), resolvedFile.end());
    // The comparison goes by whole components: "/a/bc" is not inside "/a/b", though the text
    // begins alike.
    return stop == resolvedFolder.end() || IsHardLinkInto(resolvedFile, resolvedFolder);
}

bool OpenProfile(const std::string& folder, std::string& error) {
    if (!PrepareProfileFolder(folder, error)) return false;
    engine::OS::SetProfileFolder(folder);
    engine::Settings::SetUserFile(folder + "/settings.json");
    engine::Network::SetReachable(engine::Settings::GetBool("online", true));
    if (!engine::PlayerPrefs::Open(folder)) {
        error = "cannot open the preferences in \"" + folder + "\"";
        return false;
    }
    if (!engine::CredentialStore::Open(folder)) {
        error = "cannot open the credentials in \"" + folder + "\"";
        return false;
    }
    return true;
}
