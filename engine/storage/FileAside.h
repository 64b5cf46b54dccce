#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Moves an unreadable file out of the way under a name not yet taken ("prefs.db.corrupt",
// then "prefs.db.corrupt-2", ...), so a fresh file can start without the player's old
// one being overwritten or deleted. Companion files (such as a database's "-journal",
// "-wal" and "-shm") move with it, under the new name with the same suffix.
class FileAside {
public:
    // The new name, or empty (logged) when the file or one of its companions could not be
    // moved: a fresh file must not start beside a companion of the old one.
    static std::optional<std::filesystem::path> Move(const std::filesystem::path& file,
                                                     std::initializer_list<std::string_view> companionSuffixes = {});
    // Keeps a copy of the file (and its companions) beside it under file + tag, or the
    // first of file + tag + "-2", ... not yet taken. The copy's name, or empty (logged).
    static std::optional<std::filesystem::path> Copy(const std::filesystem::path& file, const std::string& tag,
                                                     std::initializer_list<std::string_view> companionSuffixes = {});
};

}  // namespace engine
