#pragma once

#include <string>
#include <string_view>

#include "core/records/BossData.h"
#include "core/records/CreepData.h"
#include "core/records/StoryData.h"
#include "core/tuning/DataCharacter.h"
#include "devtools/ImportResult.h"

// Fills the editor-made data assets from rows exported from the design sheets. Row i
// goes into entry i of the asset's list; the asset's lists are never grown, so a row
// without an entry, or a member name that names no member, stops the import with an
// error at that row, leaving the rows before it written.
class LogicConvert {
public:
    inline static const std::string kCreepRows = "Data/CreepData";
    inline static const std::string kStoryRows = "Data/CharacterStory";
    inline static const std::string kBossRows = "Data/BossData";
    // The campaign has exactly this many creeps; further rows are not read.
    static constexpr int kCreepCount = 160;
    static constexpr int kBossesPerDay = 6;

    DataCharacter characterData;
    StoryData storyData;
    CreepData creepData;
    BossData bossData;

    // Each reads its rows from a text resource of the asset folder.
    ImportResult UpdateCharacterData(const std::string& rowsPath);
    ImportResult UpdateCreepData();
    ImportResult UpdateStoryData();
    ImportResult UpdateBossData();

    // The same imports from rows already read, a JSON array as text.
    ImportResult ImportCharacterRows(std::string_view rowsJson);
    ImportResult ImportCreepRows(std::string_view rowsJson);
    ImportResult ImportStoryRows(std::string_view rowsJson);
    ImportResult ImportBossRows(std::string_view rowsJson);
};
