/*
 * Two button-driven probes that set the time scale to 0 and then act on a scene object looked up
 * at that moment. TestPausePlayerAnim does both in BtnClick, while TestPauseShake stops the clock
 * in Start and leaves the shake to a later call.
 */
#include "devtools/PauseProbes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraShake.h"

ENGINE_DEFINE_METHODS(TestPausePlayerAnim, engine::Component,
                      engine::Method("BtnClick", &TestPausePlayerAnim::BtnClick))

void TestPausePlayerAnim::BtnClick() {
    engine::Log::Info("Pause");
    // Comes before the lookup, so the clock stays stopped even when no player is found.
    engine::Time::SetTimeScale(0);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (!player) {
        engine::Log::Error("TestPausePlayerAnim: no object tagged \"Player\"");
        return;
    }
    // Skeleton and animator are each optional: a player with just one of them still has that one
    // switched.
    if (auto* skeleton = player->GetComponentInChildren<engine::SkeletonComponent>()) skeleton->ignoreTimeScale = false;
    if (auto* animator = player->GetComponentInChildren<engine::Animator>()) {
        animator->updateMode = engine::Animator::UpdateMode::Normal;
    }
}

ENGINE_DEFINE_METHODS(TestPauseShake, engine::Component, engine::Method("Shake", &TestPauseShake::Shake))

void TestPauseShake::Start() { engine::Time::SetTimeScale(0); }

void TestPauseShake::Shake() {
    engine::Log::Info("Here");
    auto* shake = engine::FindObjectOfType<engine::CameraShake>();
    if (!shake) {
        engine::Log::Error("TestPauseShake: no camera shake in the scene");
        return;
    }
    shake->Shake(kPreset);
}
