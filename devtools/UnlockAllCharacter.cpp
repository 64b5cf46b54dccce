/*
 * Edits the records of the shared data hub in place and then asks the hub to save them, so every
 * action needs the hub and does nothing without it. The story action checks the typed number
 * against the hub's level count before it touches any record, and refreshes a live story map
 * between the edit and the save.
 */
#include "devtools/UnlockAllCharacter.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "modes/story/StoryController.h"

namespace {

constexpr int kMostStars = 3;

ObjectPooling* Hub() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error("Unlock-all panel: no data hub");
    return hub;
}

// The entry as a whole number; none for anything else (a sign, a fraction, letters, spaces).
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so "12a" leaves stop short of end and
    // is rejected. A number too large for int comes back as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void UnlockAllCharacter::UnlockAll() {
    ObjectPooling* hub = Hub();
    if (!hub) return;
    for (ElementDataCharacter& record : hub->listElementDataCharacter) record.unlockType = UnlockType::None;
    hub->SaveCollectionData();
    gameObject->SetActive(false);
}

void UnlockAllCharacter::ChangeValueStory() {
    ObjectPooling* hub = Hub();
    if (!hub || !inputStory) return;
    const std::optional<int> levels = WholeNumber(inputStory->text());
    // Zero and negative numbers end here without a log entry, as does text that is no number.
    if (!levels || *levels <= 0) return;
    if (*levels > hub->numberAllMap) {
        engine::Log::Error("Unlock-all panel: the story has " + std::to_string(hub->numberAllMap) + " levels, not " +
                           std::to_string(*levels) + "; nothing changed");
        return;
    }
    const int a = *levels;
    StoryDataSave& story = hub->storyData;
    story.maxIndexOpen = a;
    story.currentMapOpen = a;
    // Both lists keep their size; only their entries are rewritten. With a = 3 and five entries
    // the stars become 3, 3, 3, 0, 0 and the first wins true, true, true, false, false.
    for (size_t i = 0; i < story.listStars.size(); ++i) story.listStars[i] = static_cast<int>(i) < a ? kMostStars : 0;
    for (size_t i = 0; i < story.isFirstWins.size(); ++i) story.isFirstWins[i] = static_cast<int>(i) < a;
    // The map is rebuilt once the stars it shows are set.
    if (StoryController* map = StoryController::THIS.get()) map->InitStart();
    hub->SaveStoryData();
    engine::PlayerPrefs::Save();
}

void UnlockAllCharacter::SaveDataPVP() {
    if (ObjectPooling* hub = Hub()) hub->SavePVPData();
}
