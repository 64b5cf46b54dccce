#pragma once

#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/fx/CameraShake.h"
#include "engine/physics/Physics2D.h"
#include "fight/EffectTemplates.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "tests/fight/fighter/FighterFixture.h"

// The fight of FighterTest with the flying skills' templates, the skill shakes, and the
// clashes a fight needs on top of the fighters' matrix: shots against shots and every attack
// against the other side's skills. The computer fighter stands still.
class ProjectileTest : public FighterTest {
protected:
    struct Hit {
        float at;  // game seconds since the recording began
        float loss;
    };

    void SetUp() override {
        FighterTest::SetUp();
        npc->SetEnabled(false);
        auto* shake = engine::FindObjectOfType<engine::CameraShake>();
        shake->RegisterPreset("SkillShakeLock", {});
        shake->RegisterPreset("SkillShakePush", {});
        EffectTemplates::RegisterAll();
        ProjectileTemplates::RegisterAll();
    }

    // An inactive copy of the member's template, placed; the caller may tune it before it wakes.
    static engine::GameObject* Copy(EffectEnum member, engine::Vector3 position) {
        engine::GameObject* copy = engine::Assets::Instantiate(EffectTemplates::Key(member));
        copy->transform->SetPosition(position);
        return copy;
    }

    template <class T>
    static T* Launch(EffectEnum member, engine::Vector3 position) {
        engine::GameObject* copy = Copy(member, position);
        copy->SetActive(true);
        return copy->GetComponent<T>();
    }

    // Every health loss of the fighter over the next seconds of game time.
    std::vector<Hit> Record(BaseController* fighter, float seconds) {
        std::vector<Hit> hits;
        const float start = engine::Time::time();
        float health = fighter->currentHealth;
        while (engine::Time::time() - start < seconds) {
            harness.Step();
            if (fighter->currentHealth < health)
                hits.push_back({engine::Time::time() - start, health - fighter->currentHealth});
            health = fighter->currentHealth;
        }
        return hits;
    }

    engine::Vector3 AtPlayer(float dx, float dy = 0) const {
        const engine::Vector3 p = player->transform->position();
        return {p.x + dx, p.y + dy, 0};
    }
};
