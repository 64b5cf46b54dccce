#include "flow/loading/LoadingScene.h"

#include "engine/core/Log.h"

// Placeholder body, replaced by the loading work.
void LoadingScene::LoadNewScene(const std::string& sceneName) {
    engine::Log::Error("scene switch to " + sceneName + ": not built yet");
}
