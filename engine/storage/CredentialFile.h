#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

// The file behind CredentialStore: one JSON object of name to secret, readable by its
// owner only (0600). It is replaced whole on every write (a temporary file in the same
// folder, synced, then renamed over it), so a crash leaves the old file or the new one,
// never half of either. Log lines name the file, never what it holds.
class CredentialFile {
public:
    explicit CredentialFile(std::filesystem::path path) : path_(std::move(path)) {}

    // Empty when there is no file yet. An unreadable file is logged, moved aside (see
    // FileAside) and read as empty.
    std::map<std::string, std::string> Load() const;
    bool Save(const std::map<std::string, std::string>& secrets) const;
    // A file others may read or write is made owner-only (logged).
    void TightenPermissions() const;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
