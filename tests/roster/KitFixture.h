#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/anim/Animator.h"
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
#include "engine/json/EnumNames.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/FighterTemplates.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "fight/effects/SkillParticle.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"
#include "roster/kit/KitRegistry.h"
#include "tests/fight/fighter/CountingGameManager.h"
#include "tests/roster/DefaultsKit.h"
#include "tests/roster/FakeOpponent.h"
#include "tests/support/EngineHarness.h"

// A fight scene for one kit fighter from its real template against a fake opponent: the
// data hub, the camera rig (only the shake "SkillShake" known, so a shake seen is that
// one), the screen flash, the joystick, the match controller, and a test pool that hands
// out a fresh copy per take, with the component the key's projectile carries, and records
// every take. Sounds of the sound manager are recorded in order.
class KitTest : public ::testing::Test {
protected:
    // The tuning's damage list at the indexes the kits use: far apart, so that a wrong
    // index or a wrong share cannot give the right figure.
    static constexpr float kShotPercent = 17;
    static constexpr float kUltimatePercent = 290;
    static constexpr float kOtherSkillPercent = 5300;
    static constexpr float kAttack = 100;  // the stats' attack: damage = percent x share

    // A shot's copy comes turned by this much, so that a launch that turns it shows.
    static constexpr float kCopyAngle = 33;

    struct Take {
        std::string key;
        engine::GameObject* copy;  // null when the pool had none
    };

    static constexpr uint32_t kSeed = 23;

    ObjectPooling* hub = nullptr;
    engine::Camera* camera = nullptr;
    engine::MultiTargetCamera* rig = nullptr;
    engine::CinematicCamera* cinematic = nullptr;
    engine::CameraShake* shake = nullptr;
    engine::CameraBounds* bounds = nullptr;
    engine::Image* flash = nullptr;
    engine::ParticleSystem* flashParticles = nullptr;
    std::vector<Take> takes;
    std::vector<std::string> soundsFX;
    // Keys the pool holds no copy of.
    std::set<std::string> missingKeys;
    // Called at each take and each sound of the sound manager, before it is recorded.
    std::function<void(const std::string& what)> onService;

    void SetUp() override { BuildScene(); }

    // A new engine and scene, as at the start of the test, for a test that plays a second fight.
    void Restart() {
        harness.reset();
        takes.clear();
        soundsFX.clear();
        missingKeys.clear();
        onService = nullptr;
        fighter = nullptr;
        opponent = nullptr;
        BuildScene();
    }

    void Step(int frames = 1) { harness->Step(frames); }
    void StepSeconds(double seconds) { harness->StepSeconds(seconds); }
    bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 6000) {
        return harness->StepUntil(predicate, maxFrames);
    }

    void TearDown() override { engine::Time::SetTimeScale(1); }

    float Floor() const { return hub->dataCharacter.dataGeneral.bottomBound; }

    // The kit fighter of the side and fighter id at x, and its fake opponent at opponentX,
    // bound to each other, after the computer side's start delay.
    template <class Fighter = BaseController>
    Fighter* SpawnFight(bool isPlayer, int id, float x, float opponentX) {
        hub->idNpcChoose = id;
        engine::GameObject* root = engine::Assets::Instantiate((isPlayer ? "Player/" : "Npc/") + std::to_string(id));
        return Bind<Fighter>(root, isPlayer, x, opponentX);
    }

    // The same with a kit of the tests, built in place of its own kit into the template of a
    // fighter id whose body and stats it borrows.
    template <class PlayerKit, class NpcKit>
    BaseController* SpawnTestKit(const KitDefinition& (*definition)(), bool isPlayer, float x, float opponentX) {
        constexpr int kBorrowedId = 189;
        hub->idNpcChoose = kBorrowedId;
        const KitEntry entry{definition, AddKitClass<PlayerKit, NpcKit>, {}};
        const std::string key = std::string(isPlayer ? "Player/" : "Npc/") + "TestKit";
        engine::Assets::RegisterTemplate(
            key,
            [entry, isPlayer](engine::GameObject& root) {
                FighterTemplates::Build(root, isPlayer, kBorrowedId, entry);
            },
            false);
        return Bind<BaseController>(engine::Assets::Instantiate(key), isPlayer, x, opponentX);
    }

    // The fight core's request of a skill ("Ultimate" or "AnotherSkill"): the int set to 1
    // with the skill flag, as the inputs do once the energy is paid.
    void Request(const char* parameter) {
        fighter->isUsingSkill = true;
        fighter->animator->SetInteger(parameter, 1);
    }
    std::string State() const {
        const auto info = fighter->animator->GetCurrentAnimatorStateInfo();
        for (const char* name :
             {"Idle", "Shoot1", "InitUltimate", "Ultimate", "InitAnotherSkill", "AnotherSkill", "Hit"}) {
            if (info.IsName(name)) return name;
        }
        return "other";
    }
    bool StepToState(const std::string& state, int maxFrames = 600) {
        return StepUntil([this, state] { return State() == state; }, maxFrames);
    }

    // The clips the fighter's own audio source played, in order.
    std::vector<std::string> Voice() const {
        std::vector<std::string> clips;
        for (const auto& played : engine::AudioSource::History()) {
            if (played.source == fighter->name()) clips.push_back(played.clip);
        }
        return clips;
    }
    std::vector<std::string> TakenKeys() const {
        std::vector<std::string> keys;
        for (const Take& take : takes) keys.push_back(take.key);
        return keys;
    }
    int Taken(const std::string& key) const {
        int n = 0;
        for (const Take& take : takes) n += take.key == key ? 1 : 0;
        return n;
    }
    const Take* LastTake(const std::string& key) const {
        for (auto it = takes.rbegin(); it != takes.rend(); ++it) {
            if (it->key == key) return &*it;
        }
        return nullptr;
    }

    // A clip event of the fighter, called as its clip calls it: by name, through the
    // fighter's method table.
    void Fire(const std::string& event) {
        const engine::MethodTable::Invoker* call = fighter->Methods().Find(event);
        ASSERT_NE(call, nullptr) << "no event " << event;
        (*call)(*fighter, {});
    }
    // Holds the release state where it is: no more clip events until Resume.
    void Pause() { fighter->animator->speed = 0; }
    void Resume() { fighter->animator->speed = 1; }
    int Int(const char* parameter) const { return fighter->animator->GetInteger(parameter); }
    // Where a hit box reaches: the middle of its collider.
    static engine::Vector3 Middle(const engine::GameObject& box) {
        const engine::Vector3 middle = box.GetComponent<engine::BoxCollider2D>()->bounds().center;
        return {middle.x, middle.y, 0};
    }
    void PlaceOpponent(engine::Vector3 at) { opponent->transform->SetPosition(at); }
    void PlaceOpponentX(float x) { PlaceOpponent({x, Floor(), 0}); }

    BaseController* fighter = nullptr;
    FakeOpponent* opponent = nullptr;

private:
    std::optional<enginetest::EngineHarness> harness;

    template <class Fighter>
    Fighter* Bind(engine::GameObject* root, bool isPlayer, float x, float opponentX) {
        root->transform->SetPosition({x, Floor(), 0});
        root->SetActive(true);
        fighter = root->GetComponent<BaseController>();
        opponent = FakeOpponent::Create(isPlayer ? "Enemy" : "Player", {opponentX, Floor(), 0});
        opponent->ChangeTarget(fighter->transform);
        fighter->SetTargetTranform(opponent->transform, false);
        if (auto* npc = dynamic_cast<NPCController*>(fighter)) npc->isTutorialFreezee = true;
        fighter->privateData.atk = kAttack;
        fighter->inCreasedmgAtk = 1;
        StepSeconds(0.35);
        takes.clear();
        soundsFX.clear();
        engine::AudioSource::ClearHistory();
        return dynamic_cast<Fighter*>(fighter);
    }

    void BuildScene() {
        harness.emplace(kSeed);
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        FightLayers::Setup();
        RegisterFightBehaviours();
        FighterTemplates::RegisterAll();
        FightServices::fightMode = [] { return FightServices::Mode::VersusMode; };
        FightServices::playSoundFX = [this](const std::string& clip) {
            if (onService) onService("fx:" + clip);
            soundsFX.push_back(clip);
        };
        FightServices::getPooledObject = [this](const std::string& key) { return TakeCopy(key); };
        harness->BuildScene("GamePlay", [this] {
            hub = engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>();
            engine::GameObject* cameraRig = engine::GameObject::Create("Main Camera");
            cameraRig->tag = "MainCamera";
            camera = cameraRig->AddComponent<engine::Camera>();
            rig = cameraRig->AddComponent<engine::MultiTargetCamera>();
            cinematic = cameraRig->AddComponent<engine::CinematicCamera>();
            shake = cameraRig->AddComponent<engine::CameraShake>();
            shake->RegisterPreset("SkillShake", {});
            bounds = cameraRig->AddComponent<engine::CameraBounds>();
            engine::GameObject* screen = engine::GameObject::Create("CinematicCamera");
            flash = screen->AddComponent<engine::Image>();
            flash->color = {1, 1, 1, 0};
            flashParticles =
                engine::GameObject::Create("Flash", screen->transform)->AddComponent<engine::ParticleSystem>();
            flashParticles->main.playOnAwake = false;
            engine::GameObject::Create("Joystick")->AddComponent<engine::VariableJoystick>();
            auto* manager = engine::GameObject::Create("GameManager")->AddComponent<CountingGameManager>();
            manager->objLockController = engine::GameObject::Create("Lock");
            manager->objLockController->SetActive(false);
        });
        engine::PlayerPrefs::SetInt("Tutorial", 1);
        auto& list = hub->dataCharacter.dataGeneral.listDmgVariable;
        if (list.size() < 8) list.resize(8, 1);
        list[5] = kShotPercent;
        list[6] = kUltimatePercent;
        list[7] = kOtherSkillPercent;
    }

    engine::GameObject* TakeCopy(const std::string& key) {
        if (onService) onService("take:" + key);
        if (missingKeys.count(key)) {
            takes.push_back({key, nullptr});
            return nullptr;
        }
        engine::GameObject* copy = engine::GameObject::Create(key);
        copy->SetActive(false);
        AddProjectile(key, *copy);
        takes.push_back({key, copy});
        return copy;
    }

    // The component each key's template carries (the game's templates tell which); a body
    // with no collider, so that a launch shows its direction in the body's velocity and
    // strikes nothing.
    static void AddProjectile(const std::string& key, engine::GameObject& copy) {
        using Kind = ProjectileTemplates::Kind;
        const std::optional<EffectEnum> member = engine::EnumNames<EffectEnum>::Parse(key);
        Kind kind{};
        const bool flies = member && ProjectileTemplates::KindOf(*member, kind);
        if (key == kTestBurstKey || (flies && kind == Kind::Particle)) {
            copy.AddComponent<engine::ParticleSystem>();
            copy.AddComponent<SkillParticle>()->maxCollisionNumber = 1;  // the whole damage in one strike
        } else if (flies && kind == Kind::Shot) {
            copy.AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            copy.AddComponent<ShootController>();
        } else if (flies && kind == Kind::SkillProjectile) {
            copy.AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
            copy.AddComponent<SkillShoot>()->numberTakeHit = 0;  // the whole damage as one
            copy.transform->SetEulerAngles({0, 0, kCopyAngle});
        } else if (flies && kind == Kind::Beam) {
            copy.AddComponent<SkillOrvane>();
        }
    }
};

// Names the cases of a test run for each side (true: the player's side).
inline std::string SideName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "PlayerSide" : "ComputerSide";
}
