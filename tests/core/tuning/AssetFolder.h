#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/Assets.h"

namespace tuningtest {

// A scratch asset folder: the engine reads its assets from here until the folder goes away.
class AssetFolder {
public:
    AssetFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tuning-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch asset folder");
        root_ = pattern;
        engine::Assets::SetRoot(root_.string());
    }
    ~AssetFolder() {
        engine::Assets::SetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    // Writes path + ".json".
    void Write(const std::string& path, const std::string& text) const {
        const auto file = root_ / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

private:
    std::filesystem::path root_;
};

}  // namespace tuningtest
