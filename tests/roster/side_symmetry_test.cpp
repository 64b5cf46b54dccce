#include <string>

#include "tests/roster/SideSymmetryFixture.h"

TEST_P(SideSymmetryTest, BothSidesPlayTheSameFight) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        const Outcome player = Play(true, evading);
        const Outcome npc = Play(false, evading);
        EXPECT_FALSE(player.keys.empty());
        EXPECT_FALSE(player.launches.empty());
        // Every kit but those of launches only lands hits of its own when the opponent stands.
        if (!evading && !sidesymmetry::LaunchesOnly(GetParam())) {
            EXPECT_FALSE(player.hits.empty());
        }
        EXPECT_EQ(npc.keys, player.keys);
        EXPECT_EQ(npc.sounds, player.sounds);
        EXPECT_EQ(npc.voice, player.voice);
        EXPECT_EQ(npc.opponentFrozen, player.opponentFrozen);
        EXPECT_EQ(npc.ownFrozenInCharges, player.ownFrozenInCharges);
        ASSERT_EQ(npc.hits.size(), player.hits.size());
        for (size_t i = 0; i < player.hits.size(); ++i) {
            SCOPED_TRACE("hit " + std::to_string(i));
            EXPECT_FLOAT_EQ(npc.hits[i].dmg, player.hits[i].dmg);
            EXPECT_EQ(npc.hits[i].isKnockBack, player.hits[i].isKnockBack);
            EXPECT_EQ(npc.hits[i].isPush, player.hits[i].isPush);
            EXPECT_FLOAT_EQ(npc.hits[i].timeLoopHit, player.hits[i].timeLoopHit);
            EXPECT_EQ(npc.hits[i].isHitByCombo, player.hits[i].isHitByCombo);
        }
        ASSERT_EQ(npc.placed.size(), player.placed.size());
        for (size_t i = 0; i < player.placed.size(); ++i) ExpectNear(npc.placed[i], player.placed[i], "placed");
        ASSERT_EQ(npc.launches.size(), player.launches.size());
        for (size_t i = 0; i < player.launches.size(); ++i) {
            SCOPED_TRACE(player.launches[i].key);
            EXPECT_EQ(npc.launches[i].key, player.launches[i].key);
            EXPECT_EQ(npc.launches[i].tag, player.launches[i].tag);
            EXPECT_FLOAT_EQ(npc.launches[i].dmg, player.launches[i].dmg);
            ExpectNear(npc.launches[i].aim, player.launches[i].aim, "aim");
        }
        ASSERT_EQ(npc.fighterAfterEachSkill.size(), player.fighterAfterEachSkill.size());
        for (size_t i = 0; i < player.fighterAfterEachSkill.size(); ++i) {
            ExpectNear(npc.fighterAfterEachSkill[i], player.fighterAfterEachSkill[i], "fighter after a skill");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kits, SideSymmetryTest, ::testing::Values(2, 3, 4, 5, 6, 11, 12, sidesymmetry::kDefaultsKit),
                         sidesymmetry::CaseName);
