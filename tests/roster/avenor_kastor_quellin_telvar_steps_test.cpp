#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/52_62/Avenor58.h"
#include "roster/52_62/Kastor59.h"
#include "roster/52_62/Quellin60.h"
#include "roster/52_62/Telvar61.h"
#include "tests/roster/KitStepsFixture.h"

// The steps kits 58 to 61 take in their own way, played through the fighter's state machine,
// its clips and physics, on both sides: their hit boxes' named triggers, the release of the
// opponent their teleports freeze, kit 59's sound before its burst and kit 61's pushing hit
// turned by the opponent's own orientation.

namespace {

constexpr int kAvenor58 = 83;
constexpr int kKastor59 = 85;
constexpr int kQuellin60 = 87;
constexpr int kTelvar61 = 89;

using AvenorKastorQuellinTelvarStepsTest = KitStepsTest;

// Each guarded skill's box is armed by its charge exit and carries the side's named trigger,
// which tells this fighter. The skill's hits wait for the first body to enter the box, which
// sets the flag and switches the box off; then every hit of the release lands, wherever the
// opponent has gone, and the skill's next charge exit clears the flag again. Kit 58's trigger
// bears the other skill's name and serves the ultimate.
TEST_P(AvenorKastorQuellinTelvarStepsTest, GuardedHitsWaitForTheNamedTriggerOfTheirBox) {
    struct Case {
        int id;
        const char* skill;
        RangeSlot slot;
        const char* hit;
        const char* key;
        float damage;
        KitState* (*told)(engine::GameObject&, bool);
    };
    const Case cases[] = {
        {kAvenor58, "Ultimate", RangeSlot::Skill2, "DmgToTargetPush", "Avenor_Skill2Effect", kUltimatePercent / 5,
         Told<AvenorSkill3, NAvenorSkill3>},
        {kKastor59, "Ultimate", RangeSlot::Skill2, "DmgToTargetPush", "Kastor_Skill2Effect", kUltimatePercent,
         Told<KastorSkill2, NKastorSkill2>},
        {kQuellin60, "Ultimate", RangeSlot::Skill2, "Skill2", "Quellin_Skill2Effect", kUltimatePercent,
         Told<QuellinSkill2, NQuellinSkill2>},
        {kTelvar61, "AnotherSkill", RangeSlot::Skill3, "DmgToTarget", "Telvar_Skill3_1Effect", kOtherSkillPercent / 3,
         Told<TelvarSkill3, NTelvarSkill3>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kFarX), nullptr);
        engine::GameObject* box = Kit().HitBox(c.slot);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(c.told(*box, PlayerSide()), &Kit()) << "the side's trigger class";
        EXPECT_FALSE(box->activeSelf()) << "unarmed before the skill";

        Release(c.skill);
        Pause();
        ASSERT_TRUE(box->activeSelf()) << "the charge exit arms the box";
        EXPECT_FALSE(Kit().RangeFlag(c.slot));
        Fire(c.hit);
        EXPECT_TRUE(opponent->hits.empty()) << "nothing has entered the box";
        EXPECT_EQ(Taken(c.key), 0);

        PlaceOpponent(Middle(*box));
        ASSERT_TRUE(StepUntil([&] { return Kit().RangeFlag(c.slot); }, 10)) << "the contact";
        EXPECT_FALSE(box->activeSelf()) << "the trigger switches its box off";
        PlaceOpponentX(kFarX);
        Step();
        Fire(c.hit);
        Fire(c.hit);
        ASSERT_EQ(opponent->hits.size(), 2u) << "the opponent has left the box";
        EXPECT_FLOAT_EQ(opponent->hits[1].dmg, c.damage);
        EXPECT_EQ(Taken(c.key), 2);
        Resume();
        ASSERT_TRUE(StepToState("Idle", 300));
        EXPECT_TRUE(Kit().RangeFlag(c.slot)) << "past the release";

        fighter->transform->SetPosition({kFighterX, Floor(), 0});
        PlaceOpponentX(kFarX);
        Step();
        Release(c.skill);
        Pause();
        EXPECT_FALSE(Kit().RangeFlag(c.slot)) << "the next charge exit clears it";
        EXPECT_TRUE(box->activeSelf());
        opponent->hits.clear();
        Fire(c.hit);
        EXPECT_TRUE(opponent->hits.empty());
        Resume();
        ASSERT_TRUE(StepToState("Idle", 300));
    }
}

// The ultimate's teleport of kits 58 to 61 freezes the opponent again after the charge exit has
// let it go, and holds it through the strike; the ultimate's state lets it go when it ends,
// unless the opponent is in its own hit reaction, charging, knocked out or the winner: then
// what holds it decides.
TEST_P(AvenorKastorQuellinTelvarStepsTest, TheTeleportsFreezeEndsWithTheUltimateUnlessSomethingElseHoldsTheOpponent) {
    struct Hold {
        const char* name;
        void (*hold)(FakeOpponent&);
        bool released;
    };
    const Hold holds[] = {
        {"free", [](FakeOpponent&) {}, true},
        {"in a hit reaction", [](FakeOpponent& o) { o.isHitting = true; }, false},
        {"charging", [](FakeOpponent& o) { o.StartCharging(); }, false},
        {"knocked out", [](FakeOpponent& o) { o.isDead = true; }, false},
        {"the winner", [](FakeOpponent& o) { o.isWinGame = true; }, false},
    };
    for (int id : {kAvenor58, kKastor59, kQuellin60, kTelvar61}) {
        for (const Hold& h : holds) {
            SCOPED_TRACE(std::to_string(id) + ", opponent " + h.name);
            Restart();
            ASSERT_NE(SpawnFight(PlayerSide(), id, kFighterX, 3), nullptr);
            std::vector<bool> frozenAtBlinks;
            onService = [&](const std::string& what) {
                if (what == "take:BlinkEffect") frozenAtBlinks.push_back(opponent->isFreezeeControll);
            };
            Release("Ultimate");
            EXPECT_FALSE(opponent->isFreezeeControll) << "the charge exit lets it go";
            h.hold(*opponent);
            ASSERT_TRUE(StepToState("Idle", 300));
            // The start's blink comes after the freeze; the end's blink before the state's end.
            EXPECT_EQ(frozenAtBlinks, (std::vector<bool>{true, true}));
            EXPECT_EQ(opponent->isFreezeeControll, !h.released);
        }
    }
}

// Kit 59's other skill plays the sound its template gives, once, through the sound manager,
// right before it takes its burst.
TEST_P(AvenorKastorQuellinTelvarStepsTest, Kastor59PlaysItsTemplatesSoundBeforeItsBurst) {
    for (int id : {kKastor59, kKastor59 + 1}) {
        SCOPED_TRACE(id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), id, kFighterX, 3), nullptr);
        ASSERT_TRUE((IsKit<Player59Kastor, Npc59Kastor>()));
        std::vector<std::string> seen;
        onService = [&seen](const std::string& what) {
            if (what != "fx:skillPowerUp") seen.push_back(what);
        };
        Release("AnotherSkill");
        ASSERT_TRUE(StepToState("Idle", 300));
        EXPECT_EQ(seen, (std::vector<std::string>{"fx:kastor59Skill3", "take:Kastor_Skill3"}));
    }
}

// Kit 61's pushing hit shows its effect exactly on the opponent, turned to the angle of the
// opponent's own up direction whatever the line between the fighters; its plain hit is not
// turned.
TEST_P(AvenorKastorQuellinTelvarStepsTest, Telvar61sPushingHitIsTurnedByTheOpponentsUpDirection) {
    struct Case {
        float opponentTurn;  // about the view axis, degrees
        float effectTurn;
    };
    for (const Case& c : {Case{0, 90}, Case{30, 120}, Case{-135, 315}}) {
        SCOPED_TRACE(c.opponentTurn);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kTelvar61, kFighterX, kFighterX + 1.2f), nullptr);
        ASSERT_TRUE((IsKit<Player61Telvar, Npc61Telvar>()));
        // Above the fighter's line, so that a turn along the line between the fighters shows.
        PlaceOpponent({kFighterX + 1.2f, Floor() + 0.5f, 0});
        opponent->transform->SetEulerAngles({0, 0, c.opponentTurn});
        Step();
        engine::Vector3 seenAt{};
        onService = [&](const std::string& what) {
            if (what == "take:Telvar_Skill3_2Effect") seenAt = fighter->savePosTarget;
        };
        Release("AnotherSkill");
        ASSERT_TRUE(StepToState("Idle", 300));
        ASSERT_EQ(Taken("Telvar_Skill3_2Effect"), 1) << "the box met the opponent";
        const engine::GameObject* pushing = LastTake("Telvar_Skill3_2Effect")->copy;
        EXPECT_EQ(pushing->transform->position(), seenAt);
        EXPECT_NEAR(pushing->transform->eulerAngles().z, c.effectTurn, 1e-3f);
        ASSERT_GE(Taken("Telvar_Skill3_1Effect"), 1);
        EXPECT_EQ(LastTake("Telvar_Skill3_1Effect")->copy->transform->eulerAngles().z, 0);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothSides, AvenorKastorQuellinTelvarStepsTest, ::testing::Bool(), SideName);
