/*
 * Turns the live state of the story result screen into a StoryResultView. Read passes through the
 * scene, the screen and hub pointers and the visible panel in that order, and copies values only
 * once all of them hold, so a call made before a result can be seen gives an empty optional.
 */
#include "app/play/StoryProbe.h"

#include <algorithm>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/GameManager.h"
#include "modes/story/WinLoseStory.h"

namespace {

bool Shown(const engine::CanvasGroup* group) {
    return group && group->gameObject->activeInHierarchy() &&
           engine::CanvasGroup::EffectiveAlphaOf(*group->gameObject) > 0;
}

}  // namespace

std::optional<StoryResultView> StoryProbe::Read() {
    if (engine::SceneManager::GetActiveSceneName() != "GamePlay") return std::nullopt;
    const WinLoseStory* screen = GameManager::WinLoseStory.get();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!screen || !hub) return std::nullopt;
    const bool won = Shown(screen->cgWin);
    // The win panel decides first: with both panels visible the result counts as a win.
    if (!won && !Shown(screen->cgLose)) return std::nullopt;
    StoryResultView view;
    view.screen = screen->lifeBlock();
    view.level = hub->storyData.currentMapOpen;
    view.won = won;
    if (won) {
        // Counts the entries equal to 1, so a list of 1, 0, 1 gives two stars.
        view.stars = static_cast<int>(std::count(screen->listMission.begin(), screen->listMission.end(), 1));
        view.gold = screen->totalGold;
        view.gems = screen->totalGems;
        view.rewardFighter = screen->isGetNewCharacter ? screen->indexCharacterGet : 0;
    }
    return view;
}
