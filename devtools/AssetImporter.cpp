/*
 * Runs one import in memory and rewrites the asset file only when a value changed. Run picks, by
 * kind, the LogicConvert member that holds the asset and the import that works on it; the Import
 * template then reads both files, checks that the record keeps all the asset holds, applies the
 * rows and compares before with after. A failure at any of these steps returns with error set and
 * the asset not rewritten.
 */
#include "devtools/AssetImporter.h"

#include "devtools/AssetFile.h"
#include "devtools/JsonDiff.h"
#include "devtools/JsonLayout.h"
#include "devtools/LogicConvert.h"
#include "engine/json/Json.h"

namespace {

using Outcome = AssetImporter::Outcome;

Outcome Failed(std::string error) {
    Outcome outcome;
    outcome.error = std::move(error);
    return outcome;
}

// slot and import must belong together: the rows are applied to the converter whose slot was just
// filled, and that same slot is written back.
template <class Asset>
Outcome Import(Asset LogicConvert::*slot, ImportResult (LogicConvert::*import)(std::string_view),
               const std::string& assetPath, const std::string& rowsPath) {
    std::string error;
    const auto assetText = AssetFile::Read(assetPath, error);
    if (!assetText) return Failed(error);
    const auto rowsText = AssetFile::Read(rowsPath, error);
    if (!rowsText) return Failed(error);

    const auto stored = engine::Json::Parse(*assetText);
    if (!stored) return Failed("asset \"" + assetPath + "\" is not JSON: " + stored.error());
    auto asset = engine::Json::FromValue<Asset>(stored.value());
    if (!asset) return Failed("asset \"" + assetPath + "\" unreadable: " + asset.error());
    // Writing back what the record keeps must not drop or alter anything else the file holds.
    const auto kept = engine::Json::Parse(engine::Json::Write(asset.value()));
    // Both sides are parsed values, so differences in white space between the file and the
    // writer's text do not count as losses.
    const auto lost = JsonDiff::Changes(stored.value(), kept.value());
    if (!lost.empty()) {
        return Failed("asset \"" + assetPath + "\" holds values its record does not keep (" +
                      std::to_string(lost.size()) + ", the first " + lost.front() + ")");
    }

    LogicConvert convert;
    convert.*slot = std::move(asset.value());
    const ImportResult result = (convert.*import)(*rowsText);
    Outcome outcome;
    outcome.rowsRead = result.rowsRead;
    outcome.rowsWritten = result.rowsWritten;
    // Rows applied before the error exist only in convert, so returning here leaves the file as it
    // was. The row counts are still reported.
    if (!result.ok()) {
        outcome.error = result.error;
        return outcome;
    }
    const std::string written = engine::Json::Write(convert.*slot);
    // Compares against kept rather than stored, so both sides have passed through the same record
    // writer and a difference comes from the import alone.
    outcome.changes = JsonDiff::Changes(kept.value(), engine::Json::Parse(written).value());
    // An import that changes nothing leaves the file alone, layout included. When the write fails,
    // changes still lists what would have been written, so callers must look at error first.
    if (!outcome.changes.empty() && !AssetFile::WriteAtomically(assetPath, JsonLayout::Indent(written), error)) {
        outcome.error = error;
    }
    return outcome;
}

}  // namespace

std::optional<AssetImporter::Kind> AssetImporter::ParseKind(std::string_view name) {
    // Names match exactly, case included.
    if (name == "character") return Kind::Character;
    if (name == "creep") return Kind::Creep;
    if (name == "story") return Kind::Story;
    if (name == "boss") return Kind::Boss;
    return std::nullopt;
}

AssetImporter::Outcome AssetImporter::Run(Kind kind, const std::string& assetPath, const std::string& rowsPath) {
    switch (kind) {
        case Kind::Character:
            return Import(&LogicConvert::characterData, &LogicConvert::ImportCharacterRows, assetPath, rowsPath);
        case Kind::Creep:
            return Import(&LogicConvert::creepData, &LogicConvert::ImportCreepRows, assetPath, rowsPath);
        case Kind::Story:
            return Import(&LogicConvert::storyData, &LogicConvert::ImportStoryRows, assetPath, rowsPath);
        case Kind::Boss:
            return Import(&LogicConvert::bossData, &LogicConvert::ImportBossRows, assetPath, rowsPath);
    }
    // Reached only by a value outside the enumerators. Without a default case, the compiler can
    // warn when a new kind is not handled.
    return Failed("unknown kind of asset");
}
