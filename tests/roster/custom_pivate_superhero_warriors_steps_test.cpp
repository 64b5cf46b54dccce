#include <string>
#include <vector>

#include "fight/FightLayers.h"
#include "roster/custom/CustomPivate.h"
#include "roster/custom/CustomSuperHero.h"
#include "roster/custom/CustomWarriors.h"
#include "tests/roster/KitStepsFixture.h"

// The steps the custom classes Warriors, Pivate and SuperHero take in their own way, played
// through the fighter's state machine, its clips and physics, on both sides: their boxes'
// triggers, the release of the opponent Pivate's teleport freezes, SuperHero's box armed from
// the start of its charge and put away with its skill, its dash through the opponent, and
// Warriors' two charge objects.

namespace {

constexpr int kWarriors = 189;
constexpr int kPivate = 193;
constexpr int kSuperHero = 195;

using CustomPivateSuperHeroWarriorsStepsTest = KitStepsTest;

// Each kit's box sits on its side's attack layer and carries its side's named trigger, which
// tells this fighter: a fighter of the box's own side standing in it does nothing; the
// opponent entering it sets the range flag (or, for SuperHero, lands the other skill's whole
// pushing hit exactly on the opponent) and switches the box off, so a second entry does
// nothing more.
TEST_P(CustomPivateSuperHeroWarriorsStepsTest, EachBoxCarriesItsSidesTriggerAndMeetsOnlyTheOtherSide) {
    struct Case {
        int id;
        const char* skill;
        RangeSlot slot;
        bool landsItself;  // the trigger lands the hit, with no range flag
        KitState* (*told)(engine::GameObject&, bool);
    };
    const Case cases[] = {
        {kWarriors, "AnotherSkill", RangeSlot::Skill3, false, Told<CustomWarriorsSkill3, NCustomWarriorsSkill3>},
        {kPivate, "Ultimate", RangeSlot::Skill2, false, Told<CustomPivateSkill2, NCustomPivateSkill2>},
        {kSuperHero, "AnotherSkill", RangeSlot::Skill3, true, Told<CustomHeroSkill3, NCustomSuperSkill3>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kFarX), nullptr);
        engine::GameObject* box = Kit().HitBox(c.slot);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(c.told(*box, PlayerSide()), &Kit()) << "the side's trigger class";
        EXPECT_EQ(box->layer, FightLayers::Layer(PlayerSide() ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy));
        EXPECT_FALSE(box->activeSelf()) << "unarmed before the skill";

        Release(c.skill);
        Pause();
        ASSERT_TRUE(box->activeSelf());
        FakeOpponent* ally = FakeOpponent::Create(PlayerSide() ? "Player" : "Enemy", Middle(*box));
        Step(5);
        EXPECT_FALSE(Kit().RangeFlag(c.slot)) << "the box's layer does not meet its own side";
        EXPECT_TRUE(opponent->hits.empty());
        EXPECT_TRUE(box->activeSelf());
        engine::Destroy(ally->gameObject);
        Step();

        engine::Vector3 cachedAtTake{};
        onService = [&](const std::string& what) {
            if (what == "take:CustomSuper_Skill3Effect") cachedAtTake = fighter->savePosTarget;
        };
        PlaceOpponent(Middle(*box));
        ASSERT_TRUE(StepUntil([&] { return !box->activeSelf(); }, 10)) << "the contact switches the box off";
        EXPECT_NE(Kit().RangeFlag(c.slot), c.landsItself);
        if (c.landsItself) {
            ASSERT_EQ(opponent->hits.size(), 1u);
            EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kOtherSkillPercent);
            EXPECT_TRUE(opponent->hits[0].isPush);
            EXPECT_FALSE(opponent->hits[0].isKnockBack);
            ASSERT_EQ(Taken("CustomSuper_Skill3Effect"), 1);
            EXPECT_EQ(LastTake("CustomSuper_Skill3Effect")->copy->transform->position(), cachedAtTake)
                << "exactly on the opponent's cached position";
        } else {
            EXPECT_TRUE(opponent->hits.empty()) << "the trigger only sets the flag";
        }
        PlaceOpponentX(kFarX);
        Step(3);
        PlaceOpponent(Middle(*box));
        Step(5);
        EXPECT_EQ(opponent->hits.size(), c.landsItself ? 1u : 0u) << "a second entry does nothing";
        Resume();
        ASSERT_TRUE(StepToState("Idle", 300));
    }
}

// Pivate's teleport freezes the opponent again after the charge exit has let it go and holds
// it through the strike; the ultimate's state lets it go when it ends, unless the opponent is
// in its own hit reaction, charging, knocked out or the winner: then what holds it decides.
TEST_P(CustomPivateSuperHeroWarriorsStepsTest,
       PivatesTeleportFreezeEndsWithTheUltimateUnlessSomethingHoldsTheOpponent) {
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
    for (const Hold& h : holds) {
        SCOPED_TRACE(std::string("opponent ") + h.name);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kPivate, kFighterX, 3), nullptr);
        ASSERT_TRUE((IsKit<PlayerCustomPivate, NpcCustomPivate>()));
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

// SuperHero's box is armed as the other skill's charge starts, while the fighter holds itself
// still; nothing meeting it during the skill, it is put away when the skill's state ends, and
// the opponent stepping into its place afterwards is not hit.
TEST_P(CustomPivateSuperHeroWarriorsStepsTest, SuperHerosBoxIsArmedFromItsChargeAndPutAwayWithItsSkill) {
    ASSERT_NE(SpawnFight(PlayerSide(), kSuperHero, kFighterX, 1), nullptr);
    ASSERT_TRUE((IsKit<PlayerCustomSuperHero, NpcCustomSuperHero>()));
    engine::GameObject* box = With<PlayerCustomSuperHero, NpcCustomSuperHero>([](auto& kit) { return kit.objSkill3; });
    ASSERT_NE(box, nullptr);
    Request("AnotherSkill");
    ASSERT_TRUE(StepToState("InitAnotherSkill", 3));
    EXPECT_TRUE(box->activeSelf()) << "armed as the charge starts";
    EXPECT_TRUE(fighter->isFreezeeControll) << "its own freeze";
    ASSERT_TRUE(StepToState("AnotherSkill", 200));
    // The opponent leaves as the dash sets off and never meets the box.
    const engine::Vector3 start = fighter->transform->position();
    ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60)) << "the dash";
    PlaceOpponentX(kFighterX - 6);
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_TRUE(opponent->hits.empty());
    EXPECT_FALSE(box->activeSelf()) << "put away with the skill's state";
    PlaceOpponent(Middle(*box));
    Step(5);
    EXPECT_TRUE(opponent->hits.empty());
    EXPECT_EQ(Taken("CustomSuper_Skill3Effect"), 0);
}

// SuperHero's dash carries the fighter through the opponent to 5 beyond its cached position,
// stopping the opponent's slide only when it is caught in a hit reaction; from exactly on the
// cached position it has no direction and the fighter stays.
TEST_P(CustomPivateSuperHeroWarriorsStepsTest, SuperHerosDashEndsFiveBeyondTheOpponent) {
    struct Case {
        const char* name;
        float opponentX;
        bool hitting;
    };
    for (const Case& c :
         {Case{"free", 1, false}, Case{"in a hit reaction", 1, true}, Case{"on the fighter", -3, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kSuperHero, kFighterX, c.opponentX), nullptr);
        const engine::Vector3 from = fighter->transform->position();
        const engine::Vector3 target = opponent->transform->position();
        Release("AnotherSkill");
        opponent->isHitting = c.hitting;
        opponent->Slide();
        ASSERT_TRUE(StepToState("Idle", 200));
        const engine::Vector3 end = c.opponentX == kFighterX ? from : target + (target - from).normalized() * 5;
        EXPECT_NEAR(fighter->transform->position().x, end.x, 1e-4f);
        EXPECT_NEAR(fighter->transform->position().y, end.y, 1e-4f);
        EXPECT_EQ(opponent->Stopped(), c.hitting) << "slide";
        EXPECT_EQ(opponent->hits.size(), 1u) << "the box met the opponent on the way";
    }
}

// Warriors' first charge object is lit from the start of the other skill's charge to its exit;
// the charge clip lights the second in place of the other skill's particle, and it stays lit
// after the skill until the next charge of the other skill, a knock-out or a win puts it away.
TEST_P(CustomPivateSuperHeroWarriorsStepsTest, WarriorsChargeObjectsFollowTheOtherSkillUntilTheNextChargeAFallOrAWin) {
    for (bool knockOut : {true, false}) {
        SCOPED_TRACE(knockOut ? "knock-out" : "win");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kWarriors, kFighterX, kFarX), nullptr);
        ASSERT_TRUE((IsKit<PlayerCustomWarrios, NpcCustomWarriors>()));
        auto first = [this] {
            return With<PlayerCustomWarrios, NpcCustomWarriors>([](auto& kit) { return kit.objTuLucSkill3_1; });
        };
        auto second = [this] {
            return With<PlayerCustomWarrios, NpcCustomWarriors>([](auto& kit) { return kit.objTuLucSkill3_2; });
        };
        ASSERT_NE(first(), nullptr);
        ASSERT_NE(second(), nullptr);
        EXPECT_FALSE(first()->activeSelf());
        EXPECT_FALSE(second()->activeSelf());
        for (int use = 1; use <= 2; ++use) {
            SCOPED_TRACE(use);
            fighter->currentMana = fighter->privateData.maxPower;
            Request("AnotherSkill");
            ASSERT_TRUE(StepToState("InitAnotherSkill", 3));
            EXPECT_TRUE(first()->activeSelf()) << "lit by the charge";
            EXPECT_FALSE(second()->activeSelf()) << "the charge puts the last use's away";
            StepSeconds(0.6);
            EXPECT_TRUE(second()->activeSelf()) << "the charge clip's event";
            EXPECT_FALSE(fighter->parTuLucAnotherSkill->activeSelf()) << "in place of the particle";
            ASSERT_TRUE(StepToState("AnotherSkill", 200));
            EXPECT_FALSE(first()->activeSelf()) << "put away by the charge exit";
            EXPECT_TRUE(second()->activeSelf());
            ASSERT_TRUE(StepToState("Idle", 300));
            StepSeconds(1);
            EXPECT_TRUE(second()->activeSelf()) << "kept after the skill";
        }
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
        EXPECT_FALSE(first()->activeSelf());
        EXPECT_FALSE(second()->activeSelf());
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(BothSides, CustomPivateSuperHeroWarriorsStepsTest, ::testing::Bool(), SideName);
