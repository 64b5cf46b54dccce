#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The asset importer's work: reads an asset file, runs one LogicConvert import over it
// with rows from another file, and writes the asset back only when the import went
// through without an error.
class AssetImporter {
public:
    enum class Kind { Character, Creep, Story, Boss };

    struct Outcome {
        std::vector<std::string> changes;  // "path: before -> after", one per changed value
        std::string error;                 // empty on success; the asset is then written
        int rowsRead = 0;
        int rowsWritten = 0;

        bool ok() const { return error.empty(); }
    };

    // "character", "creep", "story" or "boss".
    static std::optional<Kind> ParseKind(std::string_view name);
    static Outcome Run(Kind kind, const std::string& assetPath, const std::string& rowsPath);
};
