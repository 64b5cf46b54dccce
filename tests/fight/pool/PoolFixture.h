#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/StoryData.h"
#include "core/tuning/DataCharacter.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "fight/EffectEnum.h"
#include "fight/EffectPool.h"
#include "fight/EffectPoolTable.h"
#include "fight/EffectTemplates.h"
#include "tests/support/EngineHarness.h"

// The effect pool on a hub object kept across scenes, with the real templates, the real
// fighter tuning and, where a test sets one, a table of its own.
class PoolFixture : public ::testing::Test {
protected:
    struct Row {
        EffectEnum member;
        int amountToPool;
        bool shouldExpand;
        std::string objectToPool = {};  // empty: the member's own template
    };

    enginetest::EngineHarness harness{7};
    engine::GameObject* hub = nullptr;
    EffectPool* pool = nullptr;
    DataCharacter tuning;
    StoryData story;

    void SetUp() override {
        harness.BuildScene("HomeScene", [] {});
        hub = engine::GameObject::Create("Hub");
        engine::SceneManager::DontDestroyOnLoad(hub);
        pool = hub->AddComponent<EffectPool>();
        auto loaded = DataCharacter::Load();
        ASSERT_TRUE(loaded.ok());
        tuning = loaded.value();
        pool->SetStatsSources(&tuning, &story);
    }
    // Templates a test registers, such as the flying skills', must not outlive it; each
    // pool registers the effects' own again when it wakes.
    void TearDown() override { engine::Assets::ForgetTemplates(); }

    // Every member one copy that may not grow, except the rows given.
    void UseTable(const std::vector<Row>& rows, std::vector<EffectEnum> forAll) {
        EffectPoolTable table;
        for (int value = 0; value <= static_cast<int>(EffectEnum::CustomGod_Skill3); ++value) {
            const auto member = static_cast<EffectEnum>(value);
            table.items.push_back({member, 1, EffectTemplates::Key(member), false});
        }
        for (const Row& row : rows) {
            ObjectPool& entry = table.items[static_cast<size_t>(row.member)];
            entry.amountToPool = row.amountToPool;
            entry.shouldExpand = row.shouldExpand;
            if (!row.objectToPool.empty()) entry.objectToPool = row.objectToPool;
        }
        table.listEffectForAll = std::move(forAll);
        pool->SetTable(std::move(table));
    }

    static std::string Key(EffectEnum member) { return std::string(engine::EnumNames<EffectEnum>::Name(member)); }

    int CopiesUnder(EffectType type) const {
        int live = 0;
        for (engine::Transform* child : pool->parrentPooling(type)->children()) {
            live += child->gameObject->IsDestroyPending() ? 0 : 1;
        }
        return live;
    }

    int CountTagged(EffectType type, EffectEnum member) const {
        int live = 0;
        for (engine::Transform* child : pool->parrentPooling(type)->children()) {
            live += !child->gameObject->IsDestroyPending() && child->gameObject->CompareTag(Key(member)) ? 1 : 0;
        }
        return live;
    }

    int Amount(EffectEnum member) const { return pool->table().items[static_cast<size_t>(member)].amountToPool; }

    // The next n copies handed out for a key, none of them shown.
    std::vector<engine::GameObject*> Take(EffectEnum member, int n) {
        std::vector<engine::GameObject*> taken;
        for (int i = 0; i < n; ++i) taken.push_back(pool->GetPooledObject(Key(member)));
        return taken;
    }

    // Steps until every given fill or growth has ended.
    bool Finish(const std::vector<engine::Coroutine>& work, int maxFrames = 2000) {
        return harness.StepUntil(
            [&work] {
                for (const engine::Coroutine& c : work) {
                    if (engine::RoutineScheduler::IsRunning(c.id)) return false;
                }
                return true;
            },
            maxFrames);
    }
};
