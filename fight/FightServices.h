#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/records/FightMode.h"
#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

// What the fighters need from the rest of the game: the sound manager's shared clips, the
// hub's effect pool and the match kind of the registered holder (a test may put its own
// in their place), and the first-run tutorial steps, which stand in until the tutorial
// controller is built: until then steps go nowhere.
class FightServices {
public:
    using Mode = ::FightMode;

    static std::function<void(const std::string& clip)> playSoundFX;
    static std::function<engine::GameObject*(const std::string& key)> getPooledObject;
    static std::function<Mode()> fightMode;
    static std::function<void(const std::string& step)> tutorialStep;

    static void PlaySoundFX(const std::string& clip);
    // A pooled copy, not yet active; null (with a logged error) when the pool has none.
    static engine::GameObject* GetPooledObject(const std::string& key);
    // Shows a pooled copy at the position, switching itself off after lifetimeSeconds when
    // given; the copy, or null when the key is empty (no effect) or the pool has none.
    static engine::GameObject* ShowPooledAt(const std::string& key, engine::Vector3 position,
                                            std::optional<float> lifetimeSeconds = std::nullopt);
    static Mode FightMode();
    // Shakes the fight camera with the preset; nothing when the scene has no camera shake.
    static void ShakeCamera(const std::string& preset);
    static void TutorialStep(const std::string& step);
};
