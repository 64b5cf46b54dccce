// Fills a data asset from rows exported from the design sheets:
//   asset_importer story assets/data/StoryData.json CharacterStory.json
#include <CLI/CLI.hpp>
#include <iostream>
#include <string>

#include "devtools/AssetImporter.h"

int main(int argc, char** argv) {
    CLI::App app{"Imports rows from a JSON file into a data asset file."};
    std::string kindName;
    std::string assetPath;
    std::string rowsPath;
    app.add_option("kind", kindName, "character, creep, story or boss")
        ->required()
        ->check(CLI::IsMember({"character", "creep", "story", "boss"}));
    app.add_option("asset", assetPath, "the asset file to update (DataCharacter, CreepData, StoryData, BossData)")
        ->required();
    app.add_option("rows", rowsPath, "the rows file, a JSON array")->required();
    CLI11_PARSE(app, argc, argv);

    // The import's own log lines go to standard error; the summary goes to standard output.
    const auto outcome = AssetImporter::Run(*AssetImporter::ParseKind(kindName), assetPath, rowsPath);
    if (!outcome.ok()) {
        std::cerr << "asset_importer: " << outcome.error << "\n"
                  << "asset_importer: \"" << assetPath << "\" left unchanged\n";
        return 1;
    }
    std::cout << rowsPath << ": " << outcome.rowsRead << " rows read, " << outcome.rowsWritten << " written\n";
    if (outcome.changes.empty()) {
        std::cout << assetPath << ": nothing changed, file not written\n";
        return 0;
    }
    for (const auto& change : outcome.changes) std::cout << "  " << change << "\n";
    std::cout << assetPath << ": " << outcome.changes.size() << " values changed\n";
    return 0;
}
