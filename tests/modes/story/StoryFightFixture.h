/*
 * Starts story fights at a chosen level and offers the story tests ways to read the outcome.
 * StartLevel writes the level, its won state and its opponent into the hub before the match is
 * built, so changes to the level's data, such as NoDialogue, have to come before it. The other
 * helpers look at logged events, played sounds, the loading overlay and the player's wallet.
 */
#pragma once

#include <string>
#include <vector>

#include "core/records/StaticValue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/Services.h"
#include "flow/loading/LoadingScene.h"
#include "modes/story/StoryConversation.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/WinLoseStory.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/match/SwitchingFightFixture.h"
#include "tests/modes/story/RemoteValues.h"

namespace storytest {

// A story fight of the level the test picks.
class StoryFightTest : public SwitchingFightTest {
protected:
    WinLoseStory* result = nullptr;

    // The level's fight, past its intro; a level never won plays no dialogue when the test
    // empties its lines first.
    void StartLevel(int level, bool won) {
        hub->storyData.currentMapOpen = level;
        // A level past the end of the list has no won state to set, and the match is still
        // started.
        if (level < static_cast<int>(hub->storyData.isFirstWins.size())) {
            hub->storyData.isFirstWins[static_cast<size_t>(level)] = won;
        }
        // A level without data leaves the opponent chosen earlier in place.
        if (const ElementStoryData* data = StoryLookup::Level(level)) {
            hub->idNpcChoose = static_cast<int>(data->characterStoryData.name);
        }
        StartMatch(FightMode::StoryMode);
        result = GameManager::WinLoseStory.get();
        ASSERT_NE(result, nullptr);
    }
    // The level must be a valid index. The lines are removed from the hub's own data, so they stay
    // away for later matches of the same test.
    void NoDialogue(int level) {
        auto& data = hub->storyDataConstance.elementStoryData[static_cast<size_t>(level)];
        data.listConversationStart.clear();
        data.listConversationEndWin.clear();
        data.listConversationEndLose.clear();
    }

    void ApplyRemoteValues() { storytest::ApplyRemoteValues(harness); }

    static bool Logged(const std::string& event) {
        for (const auto& logged : engine::Services::LocalAnalytics().events()) {
            if (logged.name == event) return true;
        }
        return false;
    }
    // Counts exact clip names since the history was last cleared.
    static int Plays(const std::string& clip) {
        int plays = 0;
        for (const auto& played : engine::AudioSource::History()) plays += played.clip == clip ? 1 : 0;
        return plays;
    }
    // Only a fully opaque overlay counts, not one that is still fading.
    bool Loading() const { return overlay->cgThis && overlay->cgThis->alpha == 1; }
    float Gold() const { return hub->UserEmpty.golds; }
    float Gems() const { return hub->UserEmpty.gems; }
    // An active object under an inactive parent is not shown.
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }
    // A group counts as shown at full alpha only, so tests step until a fade has ended.
    static bool Shown(const engine::CanvasGroup* group) { return group && group->alpha == 1; }
};

}  // namespace storytest
