#include "flow/GameManager.h"

#include "engine/core/ResetHooks.h"

engine::Ref<GameManager> GameManager::THIS;

ENGINE_RESET_HOOK(GameManager_THIS, [] { GameManager::THIS.reset(); });

void GameManager::Awake() {
    if (THIS) {
        engine::Destroy(this);
        return;
    }
    THIS = this;
}
