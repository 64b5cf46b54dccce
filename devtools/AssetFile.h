#pragma once

#include <optional>
#include <string>

// Plain files of the asset folder as the developer tools read and write them.
class AssetFile {
public:
    // Empty, with the reason in error, when the file cannot be read.
    static std::optional<std::string> Read(const std::string& path, std::string& error);
    // Writes a temporary file beside the target and renames it over the target, so the
    // asset is either the old file or the whole new one; false, with the reason in
    // error, and the target untouched, when that fails.
    static bool WriteAtomically(const std::string& path, const std::string& text, std::string& error);
};
