/*
 * Checks the effect data against the code that reads it: the pool table has to follow the enum's
 * order, and the templates have to be tagged, start inactive and put themselves away after a
 * showing. Some tests make copies straight from the templates, others go through a fill of the
 * pool. The last one writes a faulty table to a temporary folder and follows it through loading
 * and filling.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/fight/pool/PoolFixture.h"

namespace {

using E = EffectEnum;
// Holds as long as CustomGod_Skill3 is the last member and the values run from 0 without gaps; the
// loops below would miss a member added after it.
constexpr int kMembers = static_cast<int>(E::CustomGod_Skill3) + 1;

using EffectAssetsTest = PoolFixture;

TEST_F(EffectAssetsTest, TheTableHasOneEntryPerMemberAtItsValueNamingItsTemplate) {
    const auto loaded = EffectPoolTable::Load();
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    const EffectPoolTable& table = loaded.value();
    ASSERT_EQ(table.items.size(), static_cast<size_t>(kMembers));
    for (int value = 0; value < kMembers; ++value) {
        const auto member = static_cast<E>(value);
        const ObjectPool* entry = table.Entry(member);
        ASSERT_NE(entry, nullptr) << value;
        EXPECT_EQ(entry->objectToPool, EffectTemplates::Key(member));
        EXPECT_TRUE(engine::Assets::HasTemplate(entry->objectToPool)) << entry->objectToPool;
        EXPECT_GE(entry->amountToPool, 1) << Key(member);
    }
    // Compared in order as well as content, since the shared fill works through this list from
    // front to back.
    EXPECT_EQ(table.listEffectForAll, (std::vector<E>{E::HitAtkFx, E::ShootKiBlast, E::HitEffectKiBlast, E::DeadFX,
                                                      E::BlinkEffect, E::HitSkillOrvaneForAll}));
}

TEST_F(EffectAssetsTest, EveryTemplateIsTaggedKeptInactiveAndSwitchesItselfOffOnceShown) {
    std::vector<engine::GameObject*> copies;
    for (int value = 0; value < kMembers; ++value) {
        const auto member = static_cast<E>(value);
        engine::GameObject* copy = engine::Assets::Instantiate(EffectTemplates::Key(member));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->tag, Key(member));
        EXPECT_FALSE(copy->activeSelf()) << Key(member);
        copy->SetActive(true);
        copies.push_back(copy);
    }
    // The two waits bracket a showing: at 0.2 seconds each copy must still be on, and at 2.2
    // seconds each must have switched itself off.
    harness.StepSeconds(0.2);
    for (engine::GameObject* copy : copies) EXPECT_TRUE(copy->activeSelf()) << copy->tag;
    harness.StepSeconds(2.0);
    for (engine::GameObject* copy : copies) EXPECT_FALSE(copy->activeSelf()) << copy->tag;
}

TEST_F(EffectAssetsTest, ABurstPlaysEachTimeItIsShown) {
    engine::GameObject* spark = engine::Assets::Instantiate(EffectTemplates::Key(E::HitAtkFx));
    auto* particles = spark->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    // The second round matters because pooled copies are reused: a burst that played just once
    // after being made would show nothing the next time.
    for (int showing = 0; showing < 2; ++showing) {
        spark->SetActive(true);
        harness.Step(2);
        EXPECT_GT(particles->particleCount(), 0) << showing;
        ASSERT_TRUE(harness.StepUntil([spark] { return !spark->activeSelf(); }, 120));
    }
}

TEST_F(EffectAssetsTest, TheSharedFillOfTheRealTablePoolsEverySharedMember) {
    ASSERT_TRUE(Finish({pool->CreateEffectForAll()}));
    int total = 0;
    for (E member : pool->table().listEffectForAll) {
        EXPECT_EQ(CountTagged(EffectType::ForAll, member), Amount(member)) << Key(member);
        total += Amount(member);
    }
    // The total catches what the counts per member cannot, a copy of some member that is not on
    // the shared list.
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), total);
}

TEST_F(EffectAssetsTest, AMisplacedEntryIsReportedAndLeftUnpooled) {
    // The process id keeps test runs that share the temporary directory apart.
    const auto folder = std::filesystem::temp_directory_path() / ("pool_table_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the table is loaded. The entry at index 1 claims member 3, so neither member 1 nor
    // member 3 ends up with an entry.
    std::ofstream(folder / "table.json")
        << R"({"items":[{"tag":0,"amountToPool":1,"objectToPool":"Effects/HitAtkFx","shouldExpand":false},)"
        << R"({"tag":3,"amountToPool":1,"objectToPool":"Effects/DeadFX","shouldExpand":false}],)"
        << R"("listEffectForAll":[0,1]})";
    engine::Assets::SetRoot(folder.string());
    enginetest::LogCapture log;
    const auto loaded = EffectPoolTable::Load("table");
    // Removed ahead of the asserts, so that a failing one does not leave the folder behind.
    std::filesystem::remove_all(folder);

    ASSERT_TRUE(loaded.ok());
    EXPECT_TRUE(log.Contains("error: EffectPoolTable: entry 1 names member 3")) << log.All();
    EXPECT_NE(loaded.value().Entry(E::HitAtkFx), nullptr);
    EXPECT_EQ(loaded.value().Entry(E::ShootKiBlast), nullptr);
    EXPECT_EQ(loaded.value().Entry(E::DeadFX), nullptr);

    pool->SetTable(loaded.value());
    ASSERT_TRUE(Finish({pool->CreateEffectForAll()}));
    // The one copy is HitAtkFx's; ShootKiBlast is on the list too, but without an entry it is
    // logged and passed over.
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 1);
    EXPECT_TRUE(log.Contains("no table entry for \"ShootKiBlast\"")) << log.All();
}

}  // namespace
