/*
 * Wakes a data hub on the open profile, lets the story tool rewrite its records, and hands back
 * the prepared index only once nothing is left unsaved.
 */
#include "app/StoryIndexStart.h"

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "devtools/StoryProgressTool.h"
#include "engine/core/GameObject.h"

std::optional<int> PrepareStoryIndex(int index, std::string& error) {
    auto* hub = engine::GameObject::Create("StoryProgress")->AddComponent<ObjectPooling>();
    if (const auto& refused = ObjectPooling::StartFailure()) {
        error = "could not start: " + *refused;
        return std::nullopt;
    }
    const int prepared = StoryProgressTool::PrepareAt(*hub, index);
    // An index alone is not success: one record still unsaved makes the result empty, and only the
    // first is named.
    if (const auto unsaved = RecordStore::Unsaved(); !unsaved.empty()) {
        error = "the profile could not be prepared at story index " + std::to_string(index) + ": the record \"" +
                unsaved.front() + "\" could not be saved";
        return std::nullopt;
    }
    return prepared;
}
