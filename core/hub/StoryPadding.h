#pragma once

#include <cstddef>
#include <vector>

#include "core/records/MissionStoryMap.h"
#include "core/records/StoryDataSave.h"

// Fills the story lists up to the level count, so that every level index can be read.
// A list shorter than numberAllMap + 1 grows to numberAllMap + 2 entries; a longer one
// is left alone. Each list is filled on its own length and never ends shorter than
// listStars.
class StoryPadding {
public:
    static void PadStory(StoryDataSave& story, int numberAllMap);
    static void PadMissions(std::vector<MissionStoryMap>& missions, int numberAllMap, size_t minimumLength);

private:
    static size_t PaddedLength(size_t length, int numberAllMap, size_t minimumLength);
};
