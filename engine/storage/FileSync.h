#pragma once

#include <filesystem>

namespace engine {

// Makes what was written durable: a file's bytes (through any descriptor of it), or a
// folder's names (a file made or renamed in it).
class FileSync {
public:
    // False when the file or folder cannot be opened or synced.
    static bool File(const std::filesystem::path& file);
    static bool Folder(const std::filesystem::path& folder);
};

}  // namespace engine
