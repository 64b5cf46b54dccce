#pragma once

#include <string>
#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/DataPVPOnline.h"
#include "core/records/ElementDataCharacter.h"
#include "core/records/IAPDataSave.h"
#include "core/records/MissionStoryMap.h"
#include "core/records/StoryDataSave.h"
#include "core/records/TouramentData.h"
#include "core/records/UserEmpty.h"
#include "engine/json/Record.h"

// The data hub's starting values as the editor sets them: what a first run writes, the
// collection template and the story size. The quest lists have an asset of their own.
struct HubDefaults {
    inline static const std::string kAssetPath = "data/HubDefaults";

    StoryDataSave storyData;
    TouramentData touramentData;
    std::vector<MissionStoryMap> listMissionStory;
    std::vector<ElementDataCharacter> listElementDataCustom;
    ::UserEmpty UserEmpty;
    DataPVPOnline dataPVP;
    IAPDataSave iapData;
    std::vector<ElementDataCharacter> listCharacterCommingSoon;
    ElementDataCharacter elementNPCcharacter;
    int numberAllMap = 0;
    std::vector<CharacterID> listRewardIdStory;

    ENGINE_RECORD(storyData, touramentData, listMissionStory, listElementDataCustom, UserEmpty, dataPVP, iapData, listCharacterCommingSoon, elementNPCcharacter, numberAllMap,
                  listRewardIdStory);
};
