#pragma once

#include <string>

// A new empty folder of the system's temporary ones, removed with everything in it when
// this goes (a replay's profile, so that a replay never writes into a player's).
class ScratchFolder {
public:
    ScratchFolder() = default;
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // False, with the reason, when no folder can be made.
    bool Make(std::string& error);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
