#pragma once

#include <optional>
#include <vector>

#include "core/records/CharacterPrivateData.h"
#include "core/records/ElementStoryData.h"
#include "engine/json/Record.h"

// The story levels, in level-index order.
class StoryData {
public:
    std::vector<ElementStoryData> elementStoryData;

    ENGINE_RECORD(elementStoryData);

    // A copy of the stats of the first level whose opponent has this id; empty when no
    // level has it.
    std::optional<CharacterPrivateData> GetPrivateData(int id) const;
};
