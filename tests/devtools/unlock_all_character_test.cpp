/*
 * Runs the developers' panel against a hub on in-memory storage and checks what survives a reload.
 * A test types into the panel's story field or calls its unlock method, then goes through
 * SimulateCrash and loads the records again, so a change that was not saved shows up as missing.
 * The story cases share one profile and run in order, so a case starts from what the one before it
 * left.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectPooling.h"
#include "devtools/UnlockAllCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineHarness.h"

namespace {

// A new player's profile in memory with the developers' panel on an object of its own.
struct DeveloperPanel {
    enginetest::EngineHarness harness{5};
    ObjectPooling* hub = nullptr;
    UnlockAllCharacter* panel = nullptr;

    DeveloperPanel() {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        harness.BuildScene("Hub", [] {});
        hub = engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>();
        engine::GameObject* object = engine::GameObject::Create("UnlockAllCharacter");
        panel = object->AddComponent<UnlockAllCharacter>();
        panel->inputStory =
            engine::GameObject::Create("InputStory", object->transform)->AddComponent<engine::InputField>();
        harness.Step();
    }

    // The story record as a later run reads it.
    StoryDataSave Saved() {
        // Loading replaces the hub's live story record, so a change not yet passed to
        // SaveStoryData is gone after this call.
        engine::PlayerPrefs::SimulateCrash();
        hub->LoadStoryData();
        return hub->storyData;
    }
};

TEST(UnlockAllCharacterTest, AStoryEntryOpensThatManyLevelsWithThreeStarsUpToTheStorysLevels) {
    struct Case {
        const char* entry;
        int opened;  // -1: nothing changes
    };
    // 18 sets a base, the refused entries must leave it alone, 180 reaches the limit, and 3 shows
    // that an entry can also lower the progress.
    const Case cases[] = {{"18", 18},  {"abc", -1}, {"0", -1},    {"-4", -1},
                          {"7.5", -1}, {"181", -1}, {"180", 180}, {"3", 3}};
    DeveloperPanel dev;
    ASSERT_EQ(dev.hub->numberAllMap, 180);
    dev.hub->storyData.listStars[40] = 2;  // later cases must clear it
    dev.hub->SaveStoryData();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const StoryDataSave before = dev.Saved();
        dev.panel->inputStory->SetText(c.entry);
        dev.panel->ChangeValueStory();
        const StoryDataSave after = dev.Saved();
        if (c.opened < 0) {
            EXPECT_EQ(after.maxIndexOpen, before.maxIndexOpen);
            EXPECT_EQ(after.listStars, before.listStars);
            continue;
        }
        EXPECT_EQ(after.maxIndexOpen, c.opened);
        // For 180 both indexes stand at 180, one past the last level's index 179.
        EXPECT_EQ(after.currentMapOpen, c.opened);
        for (size_t i = 0; i < after.listStars.size(); ++i) {
            const bool won = static_cast<int>(i) < c.opened;
            ASSERT_EQ(after.listStars[i], won ? 3 : 0) << "level " << i;
            ASSERT_EQ(after.isFirstWins[i], won) << "level " << i;
        }
    }
}

TEST(UnlockAllCharacterTest, UnlockAllOwnsEveryRosterFighterSavesAndHidesThePanel) {
    DeveloperPanel dev;
    // Fighter 20 must start locked, or the check after UnlockAll would prove nothing.
    ASSERT_NE(dev.hub->GetDataCollectElementById(20)->unlockType, UnlockType::None);
    const UnlockType customClass = dev.hub->GetDataCollectElementById(192)->unlockType;
    dev.panel->UnlockAll();
    EXPECT_FALSE(dev.panel->gameObject->activeSelf());
    // Reloading the collection leaves just the unlocks that UnlockAll saved.
    engine::PlayerPrefs::SimulateCrash();
    dev.hub->LoadCollectionData();
    for (const ElementDataCharacter& record : dev.hub->listElementDataCharacter) {
        EXPECT_EQ(record.unlockType, UnlockType::None) << static_cast<int>(record.name);
    }
    EXPECT_EQ(dev.hub->GetDataCollectElementById(192)->unlockType, customClass) << "custom classes are not roster";
}

}  // namespace
