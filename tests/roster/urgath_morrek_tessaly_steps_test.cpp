#include <string>
#include <vector>

#include "roster/26_51/Morrek49.h"
#include "roster/26_51/Tessaly51.h"
#include "roster/26_51/Urgath47.h"
#include "tests/roster/KitStepsFixture.h"

// The steps kits 47 to 51 take in their own way, on both sides: kit 49's two charge objects,
// the standing shots that kits 47 and 51 leave next to the opponent after their teleports,
// and kit 47's standing shot, which a hit on the caster ends.

namespace {

constexpr int kMorrek = 67;

class UrgathMorrekTessalyStepsTest : public KitStepsTest {
protected:
    engine::GameObject* First() {
        return With<Player49Morrek, Npc49Morrek>([](auto& kit) { return kit.objTuLuc1; });
    }
    engine::GameObject* Second() {
        return With<Player49Morrek, Npc49Morrek>([](auto& kit) { return kit.objTuLuc2; });
    }
    void SpawnMorrek() {
        ASSERT_NE(SpawnFight(PlayerSide(), kMorrek, kFighterX, 3), nullptr);
        ASSERT_TRUE((IsKit<Player49Morrek, Npc49Morrek>()));
        ASSERT_NE(First(), nullptr);
        ASSERT_NE(Second(), nullptr);
        ASSERT_FALSE(First()->activeSelf()) << "put away until the other skill's charge";
        ASSERT_FALSE(Second()->activeSelf());
    }
};

// The other skill's charge shows both objects; its first hit spends the first and stops the
// opponent's slide, free as it is; the second spends the other and lets the slide run.
TEST_P(UrgathMorrekTessalyStepsTest, Kit49sHitsEachSpendOneChargeObject) {
    SpawnMorrek();
    Request("AnotherSkill");
    ASSERT_TRUE(StepToState("InitAnotherSkill", 3));
    EXPECT_TRUE(First()->activeSelf());
    EXPECT_TRUE(Second()->activeSelf());
    ASSERT_TRUE(StepToState("AnotherSkill", 200));
    Pause();
    EXPECT_TRUE(First()->activeSelf()) << "the charge exit leaves them shown";
    EXPECT_TRUE(Second()->activeSelf());

    opponent->isHitting = false;
    opponent->Slide();
    Fire("Skill3_1");
    EXPECT_FALSE(First()->activeSelf());
    EXPECT_TRUE(Second()->activeSelf());
    EXPECT_TRUE(opponent->Stopped()) << "the first hit stops the slide";
    opponent->Slide();
    Fire("Skill3_2");
    EXPECT_FALSE(Second()->activeSelf());
    EXPECT_FALSE(opponent->Stopped()) << "the second hit lets it slide";
    ASSERT_EQ(opponent->hits.size(), 2u);
    EXPECT_FALSE(opponent->hits[0].isPush);
    EXPECT_TRUE(opponent->hits[1].isPush);

    // The clip's own events spend them in the same way, one at each hit, on the next use.
    Resume();
    ASSERT_TRUE(StepToState("Idle", 200));
    fighter->currentMana = fighter->privateData.maxPower;
    Request("AnotherSkill");
    ASSERT_TRUE(StepToState("AnotherSkill", 200));
    EXPECT_TRUE(First()->activeSelf());
    EXPECT_TRUE(Second()->activeSelf());
    std::vector<std::string> seen;
    onService = [&](const std::string& what) {
        seen.push_back(what + (First()->activeSelf() ? " first" : "") + (Second()->activeSelf() ? " second" : ""));
    };
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_EQ(seen, (std::vector<std::string>{"take:Morrek_Skill3_1 second", "take:Morrek_Skill3_2"}));
    EXPECT_FALSE(First()->activeSelf());
    EXPECT_FALSE(Second()->activeSelf());
}

// A hit before the other skill's hits cuts its release short: the hit reaction hides the
// charge particles but leaves both objects shown, until a knock-out or a win puts them away.
TEST_P(UrgathMorrekTessalyStepsTest, Kit49sChargeObjectsOutlastACutReleaseUntilAKnockOutOrAWin) {
    for (bool knockOut : {true, false}) {
        SCOPED_TRACE(knockOut ? "knock-out" : "win");
        Restart();
        SpawnMorrek();
        Release("AnotherSkill");
        fighter->GetHit(10, false, false, 0.2f, true);
        ASSERT_TRUE(StepToState("Hit", 5));
        EXPECT_EQ(Taken("Morrek_Skill3_1") + Taken("Morrek_Skill3_2"), 0) << "cut before its hits";
        EXPECT_FALSE(fighter->parTuLucAnotherSkill->activeSelf());
        EXPECT_TRUE(First()->activeSelf());
        EXPECT_TRUE(Second()->activeSelf());
        StepSeconds(1);
        EXPECT_TRUE(First()->activeSelf()) << "nothing but a knock-out or a win puts them away";
        EXPECT_TRUE(Second()->activeSelf());

        if (knockOut) {
            fighter->GetHit(1e7f, false, false, 0, true);
            ASSERT_TRUE(fighter->isDead);
        } else {
            fighter->isWinGame = true;
        }
        const char* ending = knockOut ? "PrepareDead" : "Win";
        ASSERT_TRUE(
            StepUntil([this, ending] { return fighter->animator->GetCurrentAnimatorStateInfo().IsName(ending); }, 30))
            << ending;
        EXPECT_FALSE(First()->activeSelf());
        EXPECT_FALSE(Second()->activeSelf());
    }
}

struct StandingCase {
    int id;
    const char* skill;
    const char* key;
    bool fromUltimateEmitter;  // else from the other skill's charge particle
};

// The teleport lands one short of where the opponent stands after its wait, and the skill's
// object then stands where its launch point is next to the opponent, while the teleport holds
// the opponent; at the skill's end the opponent is let go.
TEST_P(UrgathMorrekTessalyStepsTest, TheStandingShotStandsBesideTheOpponentAfterTheTeleport) {
    for (const StandingCase& c : {StandingCase{65, "AnotherSkill", "Urgath47_Skill3", false},
                                  StandingCase{70, "Ultimate", "Tessaly51_Skill2", true}}) {
        SCOPED_TRACE(c.key);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, 0, 4), nullptr);
        StepSeconds(1);  // the computer's turns to face its opponent
        fighter->trnTuLuc->SetLocalPosition({0.7f, 0.4f, 0});
        fighter->parTuLucAnotherSkill->transform->SetLocalPosition({0.5f, -0.7f, 0});
        const engine::Vector3 offset =
            c.fromUltimateEmitter ? engine::Vector3{0.7f, 0.4f, 0} : engine::Vector3{0.5f, -0.7f, 0};
        bool frozenAtLaunch = false;
        onService = [&](const std::string& what) {
            // The opponent steps on during the wait: the landing is worked out after it.
            if (what == "take:BlinkEffect" && Taken("BlinkEffect") == 0) PlaceOpponentX(6);
            if (what == "take:" + std::string(c.key)) frozenAtLaunch = opponent->isFreezeeControll;
        };
        Release(c.skill);
        ASSERT_TRUE(StepToState("Idle", 200));
        const Take* shot = LastTake(c.key);
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->copy, nullptr);
        const engine::Vector3 landing{5, Floor(), 0};
        EXPECT_NEAR(fighter->transform->position().x, landing.x, 1e-4f);
        const engine::Vector3 at = shot->copy->transform->position();
        EXPECT_NEAR(at.x, landing.x + offset.x, 1e-4f);
        EXPECT_NEAR(at.y, landing.y + offset.y, 1e-4f);
        EXPECT_TRUE(frozenAtLaunch) << "the teleport holds the opponent";
        EXPECT_FALSE(opponent->isFreezeeControll) << "let go when the skill ends";
    }
}

struct KeptCase {
    int id;
    const char* skill;
    const char* key;
    bool endsWithAHit;
};

// Kit 47's standing shot is the skill object a hit on the caster switches off; its ultimate's
// shot and kit 51's standing object fly on.
TEST_P(UrgathMorrekTessalyStepsTest, AHitOnTheCasterEndsOnlyKit47sStandingShot) {
    for (const KeptCase& c :
         {KeptCase{65, "AnotherSkill", "Urgath47_Skill3", true}, KeptCase{65, "Ultimate", "Urgath47_Skill2", false},
          KeptCase{70, "Ultimate", "Tessaly51_Skill2", false}}) {
        SCOPED_TRACE(c.key);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, 3), nullptr);
        Release(c.skill);
        ASSERT_TRUE(StepToState("Idle", 200));
        const Take* shot = LastTake(c.key);
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->copy, nullptr);
        ASSERT_TRUE(shot->copy->activeSelf());
        fighter->GetHit(10, false, false, 0.2f, true);
        ASSERT_TRUE(StepToState("Hit", 5));
        EXPECT_EQ(shot->copy->activeSelf(), !c.endsWithAHit);
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Sides, UrgathMorrekTessalyStepsTest, ::testing::Bool(), SideName);
