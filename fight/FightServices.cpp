/*
 * Gives fight code one static entry to sounds, pooled effects, the match kind, camera shake and
 * tutorial steps. Sounds, effects and the match kind go to a function slot when one is set, and
 * otherwise to the objects registered in ObjectPooling. ShowPooledAt builds on GetPooledObject,
 * and callers have to expect null from both. The slots and the kept camera shake are shared static
 * state, cleared together by the reset hook.
 */
#include "fight/FightServices.h"

#include "core/ObjectPooling.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/fx/CameraShake.h"
#include "fight/KeptFind.h"
#include "fight/effects/DisableWithTime.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"

std::function<void(const std::string&)> FightServices::playSoundFX;
std::function<engine::GameObject*(const std::string&)> FightServices::getPooledObject;
std::function<FightServices::Mode()> FightServices::fightMode;
std::function<void(const std::string&)> FightServices::tutorialStep;

namespace {

// Kept across calls: the shakes come with hits and skills, and a scene-wide search per
// shake walks every component.
KeptFind<engine::CameraShake> cameraShake;

}  // namespace

// A slot left set would go on replacing the registered service after a reset.
ENGINE_RESET_HOOK(FightServices_slots, [] {
    cameraShake = {};
    FightServices::playSoundFX = nullptr;
    FightServices::getPooledObject = nullptr;
    FightServices::fightMode = nullptr;
    FightServices::tutorialStep = nullptr;
});

void FightServices::PlaySoundFX(const std::string& clip) {
    if (playSoundFX) {
        playSoundFX(clip);
    } else if (SoundManager* sound = ObjectPooling::SoundManager.get()) {
        // The manager's clips are named after its fields, so a name finds the same clip.
        sound->PlaySoundFX(engine::AudioClip::Get(clip));
    }
}

engine::GameObject* FightServices::GetPooledObject(const std::string& key) {
    if (getPooledObject) {
        engine::GameObject* copy = getPooledObject(key);
        if (!copy) engine::Log::Error("Effect pool: no copy of \"" + key + "\"; the effect is skipped");
        return copy;
    }
    if (!ObjectPooling::THIS) {
        engine::Log::Error("Effect pool: no data hub; \"" + key + "\" is skipped");
        return nullptr;
    }
    return ObjectPooling::THIS->GetPooledObject(key);  // logs a missing copy itself
}

engine::GameObject* FightServices::ShowPooledAt(const std::string& key, engine::Vector3 position,
                                                std::optional<float> lifetimeSeconds) {
    // An empty key means no effect is wanted, so it returns before the pool can log an error.
    if (key.empty()) return nullptr;
    engine::GameObject* copy = GetPooledObject(key);
    if (!copy) return nullptr;
    if (lifetimeSeconds) {
        // Set before the copy shows: its switch-off wait starts when it is enabled.
        if (auto* lifetime = copy->GetComponent<DisableWithTime>()) lifetime->time = *lifetimeSeconds;
    }
    // Moved while still inactive, so the copy does not show at its old place and whatever runs on
    // enabling reads the new position.
    copy->transform->SetPosition(position);
    copy->SetActive(true);
    return copy;
}

// With neither a slot nor a registered holder the answer is Mode::None, which callers have to
// handle.
FightServices::Mode FightServices::FightMode() {
    if (fightMode) return fightMode();
    const ::ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    return holder ? holder->fightMode : Mode::None;
}

void FightServices::ShakeCamera(const std::string& preset) {
    if (auto* shake = cameraShake.Get()) shake->Shake(preset);
}

void FightServices::TutorialStep(const std::string& step) {
    if (tutorialStep) tutorialStep(step);
}
