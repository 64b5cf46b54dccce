/*
 * Works out how long the story lists must be and grows them with entries that hold no stars, no
 * first win or zeroed missions.
 */
#include "core/hub/StoryPadding.h"

#include <algorithm>

size_t StoryPadding::PaddedLength(size_t length, int numberAllMap, size_t minimumLength) {
    // Clamped before the cast, so a negative count gives 0 levels and not a huge unsigned number.
    // With numberAllMap 10, levels is 11: 10 entries grow to 12, while 11 stay 11.
    const auto levels = static_cast<size_t>(std::max(numberAllMap, -1) + 1);
    const size_t filled = length < levels ? levels + 1 : length;
    return std::max(filled, minimumLength);
}

void StoryPadding::PadStory(StoryDataSave& story, int numberAllMap) {
    story.listStars.resize(PaddedLength(story.listStars.size(), numberAllMap, 0), 0);
    // Uses the size listStars has just been given, so the stars must be padded first.
    story.isFirstWins.resize(PaddedLength(story.isFirstWins.size(), numberAllMap, story.listStars.size()), false);
}

void StoryPadding::PadMissions(std::vector<MissionStoryMap>& missions, int numberAllMap, size_t minimumLength) {
    missions.resize(PaddedLength(missions.size(), numberAllMap, minimumLength), MissionStoryMap({0, 0, 0}));
}
