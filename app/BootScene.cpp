#include "app/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

void RegisterBootScene() {
    engine::SceneManager::Register("Boot", [] { engine::GameObject::Create("Boot"); });
}
