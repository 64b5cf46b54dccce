#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/CameraBounds.h"
#include "engine/fx/CameraShake.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/VariableJoystick.h"
#include "engine/input/VirtualInput.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/FighterTemplates.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "fight/PowerBoostController.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "tests/fight/fighter/CountingGameManager.h"
#include "tests/support/EngineHarness.h"

// A fight scene with the data hub, the camera rig, the screen flash, the joystick, the
// counting match controller and a pool that hands out one plain object per key; two
// fighters from the real templates, the player (Pemmo, 11) at x = -2 and the computer
// fighter (6) at x = 2, both on the floor and bound to each other.
class FighterTest : public ::testing::Test {
protected:
    static constexpr int kPlayerId = 11;
    static constexpr int kPlayerFormId = 12;
    static constexpr int kNpcId = 6;

    enginetest::EngineHarness harness{7};
    ObjectPooling* hub = nullptr;
    CountingGameManager* manager = nullptr;
    engine::CinematicCamera* cinematic = nullptr;
    engine::CameraBounds* bounds = nullptr;
    engine::Image* flash = nullptr;
    PlayerController* player = nullptr;
    NPCController* npc = nullptr;
    std::map<std::string, int> pooled;
    std::vector<std::string> soundsFX;
    std::vector<std::string> tutorialSteps;
    FightServices::Mode mode = FightServices::Mode::StoryMode;

    void SetUp() override { BuildFight(true); }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // completeTutorial: the stored key "Tutorial" exists, so hits deal damage.
    void BuildFight(bool completeTutorial) {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        FightLayers::Setup();
        RegisterFightBehaviours();
        FighterTemplates::RegisterAll();
        FightServices::fightMode = [this] { return mode; };
        FightServices::playSoundFX = [this](const std::string& clip) { soundsFX.push_back(clip); };
        FightServices::tutorialStep = [this](const std::string& step) { tutorialSteps.push_back(step); };
        FightServices::getPooledObject = [this](const std::string& key) {
            ++pooled[key];
            engine::GameObject* copy = engine::GameObject::Create(key);
            copy->SetActive(false);
            return copy;
        };
        harness.BuildScene("GamePlay", [this] {
            hub = engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>();
            engine::GameObject* rig = engine::GameObject::Create("Main Camera");
            rig->tag = "MainCamera";
            rig->AddComponent<engine::Camera>();
            rig->AddComponent<engine::MultiTargetCamera>();
            cinematic = rig->AddComponent<engine::CinematicCamera>();
            auto* shake = rig->AddComponent<engine::CameraShake>();
            for (const char* preset :
                 {"ShakeKnock", "ShakePush", "ShakeHit", "ShakeLock", "ShakeBuff", "ShakeTranform"}) {
                shake->RegisterPreset(preset, {});
            }
            bounds = rig->AddComponent<engine::CameraBounds>();
            engine::GameObject* screen = engine::GameObject::Create("CinematicCamera");
            flash = screen->AddComponent<engine::Image>();
            flash->color = {1, 1, 1, 0};
            engine::GameObject::Create("Flash", screen->transform)->AddComponent<engine::ParticleSystem>();
            engine::GameObject::Create("Joystick")->AddComponent<engine::VariableJoystick>();
            manager = engine::GameObject::Create("GameManager")->AddComponent<CountingGameManager>();
            manager->objLockController = engine::GameObject::Create("Lock");
            manager->objLockController->SetActive(false);
            manager->idPlayer = kPlayerFormId;
            AddToScene();
        });
        // The hub writes its first-run state when it wakes; the tutorial key goes in after it.
        if (completeTutorial) engine::PlayerPrefs::SetInt("Tutorial", 1);
        hub->idNpcChoose = kNpcId;
        player = Spawn<PlayerController>("Player/" + std::to_string(kPlayerId), {-2, Floor(), 0});
        npc = Spawn<NPCController>("Npc/" + std::to_string(kNpcId), {2, Floor(), 0});
        // The opponent holds still, so each test drives what happens to the player.
        npc->isTutorialFreezee = true;
        manager->objPlayer = player->gameObject;
        manager->objNPC = npc->gameObject;
        player->SetTargetTranform(npc->transform, false);
        npc->SetTargetTranform(player->transform, false);
        harness.Step();
    }

    // More objects of the fight scene, made before the fighters wake.
    virtual void AddToScene() {}

    template <class T>
    T* Spawn(const std::string& key, engine::Vector3 position) {
        engine::GameObject* root = engine::Assets::Instantiate(key);
        root->transform->SetPosition(position);
        root->SetActive(true);
        return root->GetComponent<T>();
    }

    const CharacterGeneralData& General() const { return hub->dataCharacter.dataGeneral; }
    float Floor() const { return hub ? General().bottomBound : 0; }
    static int Int(BaseController* f, const char* name) { return f->animator->GetInteger(name); }
    static engine::Vector2 Velocity(BaseController* f) { return f->rb->velocity; }
    // Steps until the player's animator is in the named state.
    bool StepToState(BaseController* f, const std::string& state, int maxFrames = 600) {
        return harness.StepUntil([f, state] { return f->animator->GetCurrentAnimatorStateInfo().IsName(state); },
                                 maxFrames);
    }
    // The clips a fighter's own voice played since the last call.
    static std::vector<std::string> Voice(BaseController* f) {
        std::vector<std::string> clips;
        for (const auto& played : engine::AudioSource::History()) {
            if (played.source == f->name()) clips.push_back(played.clip);
        }
        return clips;
    }
    bool HasFX(const std::string& clip) const {
        return std::find(soundsFX.begin(), soundsFX.end(), clip) != soundsFX.end();
    }
    static void Tap(const std::string& button) { engine::VirtualInput::Tap(button); }
};
