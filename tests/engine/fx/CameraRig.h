/*
 * Builds the scene pieces the camera tests share: a camera object tagged as the main one, its
 * following component set to the wanted update timing, and bare named targets to follow.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/MultiTargetCamera.h"

namespace fxtest {

// A camera object as a fight scene sets it up: a Camera moved by a MultiTargetCamera.
struct CameraRig {
    engine::GameObject* object = nullptr;
    engine::Camera* camera = nullptr;
    engine::MultiTargetCamera* follow = nullptr;

    explicit CameraRig(engine::CameraUpdateType timing = engine::CameraUpdateType::LateUpdate) {
        object = engine::GameObject::Create("Main Camera");
        object->tag = "MainCamera";
        // Following changes x and y alone, so tests can expect z to stay at -10 throughout.
        object->transform->SetPosition({0, 0, -10});
        camera = object->AddComponent<engine::Camera>();
        follow = object->AddComponent<engine::MultiTargetCamera>();
        follow->updateType = timing;
    }

    engine::Vector3 position() const { return object->transform->position(); }
};

inline engine::Transform* MakeTarget(const char* name, engine::Vector3 position) {
    auto* go = engine::GameObject::Create(name);
    go->transform->SetPosition(position);
    return go->transform;
}

}  // namespace fxtest
