/*
 * Gives a test its own folder under the system's temporary directory and makes it the engine's
 * asset root. The root is shared by the whole process, so only one such folder can be in effect at
 * a time.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Assets.h"

// A scratch asset folder, made the engine's asset root while alive.
class TempAssets {
public:
    TempAssets() {
        std::string pattern = (std::filesystem::temp_directory_path() / "devtools-test-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern then holds the real folder name.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch asset folder");
        root_ = pattern;
        engine::Assets::SetRoot(root_.string());
    }
    ~TempAssets() {
        engine::Assets::SetRoot("");
        // With an error code, a failed removal cannot throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes the file under the root, folders included, and returns its path.
    std::string Write(const std::string& relative, const std::string& text) const {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes the file at the end of this statement.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::string Read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path root_;
};
