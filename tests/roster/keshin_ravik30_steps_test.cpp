#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "fight/EffectPool.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "roster/26_51/Keshin27.h"
#include "roster/26_51/Keshin28.h"
#include "roster/26_51/Keshin29.h"
#include "tests/roster/KitStepsFixture.h"

// The steps kits 27 to 29 take in their own way, played through the fighter's state machine,
// its clips and physics, on both sides.
class KeshinStepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 3;
    static constexpr float kFarX = 9;  // beyond the reach of a box armed at the fighter's start

    static void ExpectAt(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    }
    // The kit the box's trigger of the side tells, or null when the box has no such trigger.
    template <class PlayerTrigger, class NpcTrigger>
    KitState* TriggerOwner(engine::GameObject& box) const {
        if (PlayerSide()) {
            auto* trigger = box.GetComponent<PlayerTrigger>();
            return trigger ? trigger->player : nullptr;
        }
        auto* trigger = box.GetComponent<NpcTrigger>();
        return trigger ? trigger->player : nullptr;
    }
};

// Kit 27's teleport waits 0.2 s of the game's clock: a pause from its start holds the fighter
// where it stood until the clock has run 0.2 s again. Kit 28's waits real time and lands
// through the pause. Either lands 1 short of where the opponent stands when the wait ends,
// on the line from the fighter.
TEST_P(KeshinStepsTest, Keshin27sTeleportWaitFollowsTheGameClockAndKeshin28sRealTime) {
    struct Case {
        int id;
        bool gameTime;
    };
    for (const Case& c : {Case{38, true}, Case{39, false}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kOpponentX), nullptr);
        bool started = false;
        onService = [&started](const std::string& what) { started = started || what == "take:BlinkEffect"; };
        Request("Ultimate");
        ASSERT_TRUE(StepUntil([&started] { return started; }, 300)) << "the teleport's start blink";
        onService = nullptr;
        const engine::Vector3 start = fighter->transform->position();
        engine::Time::SetTimeScale(0);
        const engine::Vector3 movedTo{kOpponentX + 1.5f, Floor() + 1, 0};
        PlaceOpponent(movedTo);
        StepSeconds(0.4);
        if (c.gameTime) {
            ExpectAt(fighter->transform->position(), start, "held by the pause");
            engine::Time::SetTimeScale(1);
            StepSeconds(0.1);
            ExpectAt(fighter->transform->position(), start, "half the wait run");
            StepSeconds(0.15);
        }
        ExpectAt(fighter->transform->position(), movedTo - (movedTo - start).normalized() * 1.0f, "landed");
        engine::Time::SetTimeScale(1);
    }
}

// The ultimate's box of kits 27 and 28 is armed by the charge exit and carries the side's
// named trigger, which tells this fighter. Its hits wait for the first body to enter the box,
// which sets the flag and switches the box off; then every hit of the release lands, wherever
// the opponent has gone, and the next ultimate's charge exit clears the flag again.
TEST_P(KeshinStepsTest, Keshin27And28UltimateHitsWaitForTheirBoxToMeetTheOpponent) {
    struct Case {
        int id;
        const char* hit;
        const char* key;
        float share;
    };
    for (const Case& c : {Case{38, "DmgToTargetPush", "Keshin27_Skill2Effect2", 0.5f},
                          Case{39, "DmgToTarget", "Keshin28_Skill2Effect1", 1.0f / 11}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kFarX), nullptr);
        auto& kit = dynamic_cast<KitState&>(*fighter);
        engine::GameObject* box = kit.HitBox(RangeSlot::Skill2);
        ASSERT_NE(box, nullptr);
        const KitState* told = c.id == 38 ? TriggerOwner<PKeshin27Skill2, NKeshin27Skill2>(*box)
                                          : TriggerOwner<PKeshin28Skill2, NKeshin28Skill2>(*box);
        EXPECT_EQ(told, &kit) << "the side's trigger class";
        EXPECT_FALSE(box->activeSelf()) << "unarmed before the ultimate";

        Release("Ultimate");
        Pause();
        ASSERT_TRUE(box->activeSelf()) << "the charge exit arms the box";
        EXPECT_FALSE(kit.RangeFlag(RangeSlot::Skill2));
        Fire(c.hit);
        EXPECT_TRUE(opponent->hits.empty()) << "nothing has entered the box";
        EXPECT_EQ(Taken(c.key), 0);

        PlaceOpponent(Middle(*box));
        ASSERT_TRUE(StepUntil([&kit] { return kit.RangeFlag(RangeSlot::Skill2); }, 10)) << "the contact";
        EXPECT_FALSE(box->activeSelf()) << "the trigger switches its box off";
        PlaceOpponentX(kFarX);
        Step();
        Fire(c.hit);
        Fire(c.hit);
        ASSERT_EQ(opponent->hits.size(), 2u) << "the opponent has left the box";
        EXPECT_FLOAT_EQ(opponent->hits[1].dmg, kUltimatePercent * c.share);
        EXPECT_EQ(Taken(c.key), 2);
        Resume();
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_TRUE(kit.RangeFlag(RangeSlot::Skill2)) << "past the release";

        Release("Ultimate");
        Pause();
        EXPECT_FALSE(kit.RangeFlag(RangeSlot::Skill2)) << "the next charge exit clears it";
        EXPECT_TRUE(box->activeSelf());
        opponent->hits.clear();
        Fire(c.hit);
        EXPECT_TRUE(opponent->hits.empty());
        Resume();
        ASSERT_TRUE(StepToState("Idle", 200));
    }
}

// Kit 29's other skill keeps two copies of its shot in flight at once, one from each of its
// emitters, out of the pool a fight fills for it: the first not pushing, the second pushing,
// each with half the damage split over its hits (the pushing one over one hit more).
TEST_P(KeshinStepsTest, Keshin29sTwoShotsFlyAtOnceOnTwoCopiesOfItsPool) {
    ProjectileTemplates::RegisterAll();
    hub->effectPool->CreatePoolingWithId(40);
    Step(30);
    ASSERT_NE(SpawnFight(PlayerSide(), 40, kFighterX, kFarX), nullptr);
    ASSERT_TRUE((IsKit<Player29Keshin, Npc29Keshin>()));
    PlaceOpponent({kFarX, Floor() + 2.5f, 0});
    std::vector<engine::GameObject*> shots;
    const auto testPool = FightServices::getPooledObject;
    FightServices::getPooledObject = [this, &shots](const std::string& key) {
        engine::GameObject* copy = hub->effectPool->GetPooledObject(key);
        if (key == "Keshin29_Skill3") shots.push_back(copy);
        return copy;
    };
    Request("AnotherSkill");
    const bool fired = StepUntil([&shots] { return shots.size() == 2; }, 300);
    FightServices::getPooledObject = testPool;
    ASSERT_TRUE(fired);
    ASSERT_NE(shots[0], nullptr);
    ASSERT_NE(shots[1], nullptr);
    ASSERT_NE(shots[0], shots[1]) << "two copies";
    struct Expected {
        const char* emitter;
        bool push;
        float hits;
    };
    const Expected expected[] = {{"trnTuluc1", false, 4}, {"trnTuluc2", true, 5}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].emitter);
        EXPECT_TRUE(shots[i]->activeSelf()) << "both in flight";
        auto* shot = shots[i]->GetComponent<SkillShoot>();
        ASSERT_NE(shot, nullptr);
        ASSERT_EQ(shot->numberTakeHit, 4);
        EXPECT_EQ(shot->isPush, expected[i].push);
        EXPECT_FLOAT_EQ(shot->dmgSkill, kOtherSkillPercent * 0.5f / expected[i].hits);
        const engine::Transform* emitter = fighter->transform->Find(expected[i].emitter);
        ASSERT_NE(emitter, nullptr);
        const engine::Vector3 aim = (fighter->savePosTarget - emitter->position()).normalized();
        const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
        EXPECT_NEAR(velocity.x, aim.x, 1e-4f);
        EXPECT_NEAR(velocity.y, aim.y, 1e-4f);
        EXPECT_LT(engine::Vector3::Distance(shots[i]->transform->position(), emitter->position()), shot->speed * 0.05f);
    }
    EXPECT_FALSE(fighter->parTuLucAnotherSkill->activeSelf()) << "the other skill's particle goes once both are away";
}

INSTANTIATE_TEST_SUITE_P(BothSides, KeshinStepsTest, ::testing::Bool(), SideName);
