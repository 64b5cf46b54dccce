#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/CharacterPrivateData.h"
#include "core/records/ModeNpc.h"
#include "core/tuning/CharacterGeneralData.h"
#include "core/tuning/ParamForModeNpc.h"
#include "engine/json/ParseResult.h"
#include "engine/json/Record.h"

// Every fighter's numbers: the shared tuning, one stats record per roster fighter and per
// custom hero class, and the computer opponent's tuning per difficulty.
class DataCharacter {
public:
    inline static const std::string kAssetPath = "data/DataCharacter";

    CharacterGeneralData dataGeneral;
    std::vector<CharacterPrivateData> listDataPrivate;  // roster ids below 189
    std::vector<CharacterPrivateData> listDataCustom;   // custom hero ids 189 to 198
    std::vector<ParamForModeNpc> listDataModeNpc;       // one per ModeNpc

    ENGINE_RECORD(dataGeneral, listDataPrivate, listDataCustom, listDataModeNpc);

    // Reads the asset from the asset folder; a missing or unreadable file is a logged error.
    static engine::ParseResult<DataCharacter> Load(const std::string& path = kAssetPath);

    // A fighter's own copy of its stats record: from the roster below 189, from the custom
    // classes for 189 to 198; empty for campaign ids above 198 (their stats are the story
    // data's) and for an id without a record.
    std::optional<CharacterPrivateData> GetPrivateData(int id) const;
    // The record itself, for a caller that copies it into a copy of its own; null as above.
    const CharacterPrivateData* FindPrivateData(int id) const;

    // The first tuning record of the difficulty, itself rather than a copy; null when none.
    const ParamForModeNpc* GetParamModeNpc(ModeNpc mode) const;

    // A new record equal to the given one, with its own effect list, so that changing the
    // copy never reaches the asset.
    static CharacterPrivateData ReturnNewCharacter(const CharacterPrivateData& record);
};
