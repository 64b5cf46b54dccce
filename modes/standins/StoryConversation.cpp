/*
 * Answers whether the open story level has dialogue to play and passes each conversation request
 * straight on to GameManager. Awake decides once, from the hub's win flags, whether dialogue
 * applies at all; the two IsHave queries combine that with the level's own line lists.
 */
#include "modes/standins/StoryConversation.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "flow/GameManager.h"

engine::Ref<StoryConversation> StoryConversation::THIS;

ENGINE_RESET_HOOK(StoryConversation_THIS, [] { StoryConversation::THIS.reset(); });

namespace {

// The result points into the hub's list, so use it at once rather than keep it. A missing hub
// gives null silently; an index outside the list gives null and an error.
const ElementStoryData* CurrentLevel() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return nullptr;
    const int level = hub->storyData.currentMapOpen;
    const auto& levels = hub->storyDataConstance.elementStoryData;
    if (level < 0 || level >= static_cast<int>(levels.size())) {
        engine::Log::Error("Story dialogue: no story level " + std::to_string(level));
        return nullptr;
    }
    return &levels[static_cast<size_t>(level)];
}

}  // namespace

void StoryConversation::Awake() {
    THIS = this;
    isShowConversation = false;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) {
        const int level = hub->storyData.currentMapOpen;
        const auto& wins = hub->storyData.isFirstWins;
        // A level without a win flag counts as not yet won: with 3 flags, level 3 still shows
        // dialogue, while level 1 does so only if its flag is false. Without a hub the value stays
        // false.
        isShowConversation = level < 0 || level >= static_cast<int>(wins.size()) || !wins[static_cast<size_t>(level)];
    }
}

bool StoryConversation::IsHaveStartConversation() const {
    const ElementStoryData* level = CurrentLevel();
    return isShowConversation && level && !level->listConversationStart.empty();
}

bool StoryConversation::IsHaveEndConversation() const {
    const ElementStoryData* level = CurrentLevel();
    return isShowConversation && level && !level->listConversationEndWin.empty();
}

void StoryConversation::CheckStartConversation() {
    calls.push_back("CheckStartConversation");
    engine::Log::Info("Story dialogue: opening lines (not shown)");
    // With no GameManager registered, the call is recorded and logged but nothing starts the fight
    // from here.
    if (GameManager* manager = GameManager::THIS.get()) manager->StartStoryGame();
}

void StoryConversation::CheckEndConversation() {
    calls.push_back("CheckEndConversation");
    engine::Log::Info("Story dialogue: closing lines (not shown)");
    if (GameManager* manager = GameManager::THIS.get()) manager->StoryShowEndConversation();
}
