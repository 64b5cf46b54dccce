/*
 * Fills the popup from a chapter index, showing 0 for gold and gems when the boss level is not
 * found. Widgets that are not set are skipped.
 */
#include "modes/story/BossStoryClickPopup.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/selection/FighterArt.h"
#include "modes/story/StoryLookup.h"

void BossStoryClickPopup::SetData(int indexbigMap) {
    if (imgRewardCharacter) imgRewardCharacter->sprite = FighterArt::Avatar(StoryLookup::RewardFighter(indexbigMap));
    // The boss is the chapter's last level, counting from 0: if a chapter had 10 levels, index 2
    // would give 2 * 10 + 10 - 1 = 29.
    const int bossLevel = indexbigMap * StoryLookup::kLevelsPerChapter + StoryLookup::kLevelsPerChapter - 1;
    const ElementStoryData* level = StoryLookup::Level(bossLevel);
    if (txtRewardGold) txtRewardGold->text = level ? std::to_string(level->rewardGoldStory) : "0";
    if (txtRewardGem) txtRewardGem->text = level ? std::to_string(level->rewardGemsStory) : "0";
}
