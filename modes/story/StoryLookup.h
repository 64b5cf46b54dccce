#pragma once

#include "core/records/ElementStoryData.h"
#include "core/records/RewardCollectionStarInStoryMode.h"

class ObjectPooling;

// The story screens' reads of the hub's story records. An index the records do not hold
// is logged and answered with null (or a clamped chapter), so no screen reads past an end.
namespace StoryLookup {

constexpr int kLevelsPerChapter = 18;
constexpr int kMaxChapters = 10;

// The level's data; null, logged, when the story data has no such level or no hub is there.
const ElementStoryData* Level(int index);
// The chapter's milestones; null, logged, when the saved record holds no such chapter.
RewardCollectionStarInStoryMode* Chapter(int chapter);
// The chapter's reward fighter's id; 0, logged, when the list holds none.
int RewardFighter(int chapter);
// Level i has been won at least once; false for an index beyond the saved list.
bool IsWon(int index);
// The best stars of level i; 0 beyond the saved list.
int Stars(int index);
// The chapter the map shows for an index, within 0 to 9.
int ClampChapter(int chapter);
// The remote level from which story steps show an interstitial: 0 until remote values apply.
int LevelShowAds();

}  // namespace StoryLookup
