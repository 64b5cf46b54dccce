#pragma once

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What the fighters need from the rest of the game: the sound manager's shared clips and
// the hub's effect pool (a test may put its own in their place), and the current fight
// mode and the first-run tutorial steps, which stand in until the match-mode holder and
// the tutorial controller are built: until then the mode is None and steps go nowhere.
class FightServices {
public:
    // The fight modes, with the values the match-mode holder uses.
    enum class Mode {
        StoryMode = 0,
        VersusMode = 1,
        Tourament = 2,
        Training = 3,
        Tutorial = 4,
        FakeAIReal = 5,
        BossHun = 6,
        Survival = 7,
        None = 8
    };

    static std::function<void(const std::string& clip)> playSoundFX;
    static std::function<engine::GameObject*(const std::string& key)> getPooledObject;
    static std::function<Mode()> fightMode;
    static std::function<void(const std::string& step)> tutorialStep;

    static void PlaySoundFX(const std::string& clip);
    // A pooled copy, not yet active; null (with a logged error) when the pool has none.
    static engine::GameObject* GetPooledObject(const std::string& key);
    static Mode FightMode();
    static void TutorialStep(const std::string& step);
};
