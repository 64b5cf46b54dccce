#pragma once

#include <string>

#include "engine/core/Component.h"

// The loading overlay: the one way the game changes scenes. Registered in
// ObjectPooling::LoadingScene once its first switch completes.
class LoadingScene : public engine::Component {
public:
    // Covers the screen, prepares the fight when the target is "GamePlay" and loads the
    // scene behind a progress bar.
    void LoadNewScene(const std::string& sceneName);

    // The members below are the loading work's own; the public call above is fixed.
};
