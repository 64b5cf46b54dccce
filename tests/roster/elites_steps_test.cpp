// The campaign elites' own steps, each played through the elite's state machine, clips and
// physics: the strikes whose hits wait for the ultimate's box (elites 7 to 10) or land
// wherever the opponent stands (elite 2), and elite 6's two emitters and the two copies its
// shots take of one key.

#include <ostream>
#include <string>
#include <vector>

#include "core/hub/HubAsset.h"
#include "core/records/StoryData.h"
#include "fight/projectiles/SkillShoot.h"
#include "roster/elites/EliteCam6.h"
#include "tests/fight/pool/PoolFixture.h"
#include "tests/roster/KitFixture.h"

namespace {

class EliteTest : public KitTest {
protected:
    NPCController* Npc() const { return dynamic_cast<NPCController*>(fighter); }

    // The computer's own request of the ultimate, with the energy for it.
    void AskUltimate() {
        fighter->currentMana = fighter->privateData.maxPower;
        Npc()->nextNpcState = NPCState::Ultimate;
        Npc()->CompleteState();
    }

    // The hit events the elite's ultimate clip calls.
    int HitEventsOfTheUltimate() const {
        int hits = 0;
        for (const engine::AnimatorClip& clip : fighter->animator->controller()->clips()) {
            if (clip.name != "ultimate") continue;
            for (const auto& event : clip.events) hits += event.functionName.rfind("DmgToTarget", 0) == 0 ? 1 : 0;
        }
        return hits;
    }
};

enum class Opponent {
    Standing,
    Evading,      // steps out of every box's reach whenever the elite moves
    TouchedOnce,  // stands until the ultimate's box meets it, then steps away for good
};

struct Strike {
    int id;
    const char* elite;
    float share;   // of the ultimate damage, per hit
    bool guarded;  // the hits wait for the ultimate's box to meet the opponent
    const char* key;
    const char* pushKey;
};

void PrintTo(const Strike& strike, std::ostream* os) { *os << strike.elite << " id " << strike.id; }

std::string StrikeName(const ::testing::TestParamInfo<Strike>& info) { return info.param.elite; }

class EliteStrikeTest : public EliteTest, public ::testing::WithParamInterface<Strike> {};

// A whole ultimate against an opponent 4 from the elite, out of the box's reach until the
// strike closes in. Each hit event of the clip lands one hit of its share, only the last one
// pushing, once the box has met the opponent, however far the opponent has gone since; none
// lands when the box never meets it. Elite 2 has no box: its hits land wherever the opponent
// is. A box left on is put away when the ultimate's state ends.
TEST_P(EliteStrikeTest, TheHitsLandOnceTheBoxMetTheOpponent) {
    const Strike strike = GetParam();
    for (Opponent way : {Opponent::Standing, Opponent::Evading, Opponent::TouchedOnce}) {
        SCOPED_TRACE(static_cast<int>(way));
        Restart();
        ASSERT_NE(SpawnFight(false, strike.id, -3, 1), nullptr);
        KitState& kit = dynamic_cast<KitState&>(*fighter);
        StepSeconds(1);
        const int events = HitEventsOfTheUltimate();
        ASSERT_GT(events, 0);
        AskUltimate();
        ASSERT_TRUE(StepToState("InitUltimate", 3));
        engine::Vector3 last = fighter->transform->position();
        bool gone = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                const engine::Vector3 now = fighter->transform->position();
                const bool touched = kit.RangeFlag(RangeSlot::Skill2);
                if ((way == Opponent::Evading && !(now == last)) || (way == Opponent::TouchedOnce && touched)) {
                    gone = gone || touched;
                    PlaceOpponentX(now.x + 8);
                }
                last = now;
                return State() == "Idle";
            },
            400));
        const bool lands = !strike.guarded || way != Opponent::Evading;
        if (way == Opponent::TouchedOnce && strike.guarded) {
            EXPECT_TRUE(gone) << "the box met the opponent";
        }
        ASSERT_EQ(opponent->hits.size(), lands ? static_cast<size_t>(events) : 0u);
        for (size_t i = 0; i < opponent->hits.size(); ++i) {
            EXPECT_FLOAT_EQ(opponent->hits[i].dmg, kUltimatePercent * strike.share) << i;
            EXPECT_EQ(opponent->hits[i].isPush, i + 1 == opponent->hits.size()) << i;
        }
        const int effects = Taken(strike.key) + (std::string(strike.pushKey) == strike.key ? 0 : Taken(strike.pushKey));
        EXPECT_EQ(effects, lands ? events : 0);
        if (strike.guarded) {
            engine::GameObject* box = kit.HitBox(RangeSlot::Skill2);
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->activeSelf());
            PlaceOpponent(Middle(*box));
            Step(5);
            EXPECT_EQ(opponent->hits.size(), lands ? static_cast<size_t>(events) : 0u) << "nothing after the ultimate";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Elites, EliteStrikeTest,
    ::testing::Values(Strike{217, "EliteCam2", 1.0f / 12, false, "EliteCam2_Skill2Effect1", "EliteCam2_Skill2Effect2"},
                      Strike{297, "EliteCam7", 1, true, "EliteCam7_Skill2Effect", "EliteCam7_Skill2Effect"},
                      Strike{313, "EliteCam8", 1.0f / 12, true, "EliteCam8_Skill2_1Effect", "EliteCam8_Skill2_2Effect"},
                      Strike{329, "EliteCam9", 1.0f / 10, true, "EliteCam9_Skill2_1Effect", "EliteCam9_Skill2_2Effect"},
                      Strike{345, "EliteCam10", 1.0f / 10, true, "EliteCam10_Skill2_1Effect",
                             "EliteCam10_Skill2_2Effect"}),
    StrikeName);

constexpr int kElite6 = 281;

// Elite 6's emitters are hidden until its charge shows both; its first shot puts the first
// away, its second leaves the second shown, past the end of the ultimate, until the next
// charge, the fall or the win.
TEST_F(EliteTest, Elite6sChargeShowsBothEmittersAndOnlyTheSecondOutlivesItsUltimate) {
    ASSERT_NE(SpawnFight(false, kElite6, -3, 3), nullptr);
    auto* elite = dynamic_cast<EliteCam6*>(fighter);
    ASSERT_NE(elite, nullptr);
    ASSERT_NE(elite->parSkill2_1, nullptr);
    ASSERT_NE(elite->parSkill2_2, nullptr);
    StepSeconds(1);
    EXPECT_FALSE(elite->parSkill2_1->activeSelf());
    EXPECT_FALSE(elite->parSkill2_2->activeSelf());
    AskUltimate();
    ASSERT_TRUE(StepToState("InitUltimate", 3));
    EXPECT_TRUE(elite->parSkill2_1->activeSelf());
    EXPECT_TRUE(elite->parSkill2_2->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Taken("EliteCam6_Skill2") == 1; }, 200));
    EXPECT_FALSE(elite->parSkill2_1->activeSelf());
    EXPECT_TRUE(elite->parSkill2_2->activeSelf());
    EXPECT_TRUE(fighter->parTuluc->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return Taken("EliteCam6_Skill2") == 2; }, 200));
    EXPECT_FALSE(fighter->parTuluc->activeSelf()) << "the second shot hides the ultimate's particle";
    EXPECT_TRUE(elite->parSkill2_2->activeSelf());
    ASSERT_TRUE(StepToState("Idle", 200));
    EXPECT_TRUE(elite->parSkill2_2->activeSelf()) << "left shown after the ultimate";
}

// Falling or winning in the middle of a charge puts both emitters away.
TEST_F(EliteTest, Elite6sFallAndWinHideBothEmitters) {
    for (const char* end : {"Dead", "Win"}) {
        SCOPED_TRACE(end);
        Restart();
        ASSERT_NE(SpawnFight(false, kElite6, -3, 3), nullptr);
        auto* elite = dynamic_cast<EliteCam6*>(fighter);
        ASSERT_NE(elite, nullptr);
        StepSeconds(1);
        AskUltimate();
        ASSERT_TRUE(StepToState("InitUltimate", 3));
        ASSERT_TRUE(elite->parSkill2_1->activeSelf());
        ASSERT_TRUE(elite->parSkill2_2->activeSelf());
        fighter->animator->SetInteger(end, 1);
        const std::string state = std::string(end) == "Dead" ? "PrepareDead" : "Win";
        ASSERT_TRUE(StepUntil([&] { return fighter->animator->GetCurrentAnimatorStateInfo().IsName(state); }, 10));
        EXPECT_FALSE(elite->parSkill2_1->activeSelf());
        EXPECT_FALSE(elite->parSkill2_2->activeSelf());
    }
}

// An elite has no player's side: a template that asks for one gets the elite's computer class,
// with the fault told.
TEST_F(EliteTest, AnEliteAskedForOnThePlayersSideFightsOnTheComputersWithTheFaultLogged) {
    const KitEntry* elite = KitRegistry::Find(kElite6);
    ASSERT_NE(elite, nullptr);
    engine::Assets::RegisterTemplate(
        "Player/TestElite", [elite](engine::GameObject& root) { FighterTemplates::Build(root, true, kElite6, *elite); },
        false);
    enginetest::LogCapture log;
    engine::GameObject* root = engine::Assets::Instantiate("Player/TestElite");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->GetComponent<EliteCam6>(), nullptr);
    EXPECT_EQ(root->GetComponent<PlayerController>(), nullptr);
    EXPECT_TRUE(log.Contains("an elite fights only on the computer's side")) << log.All();
    engine::Destroy(root);
}

using Elite6PoolTest = PoolFixture;

// Both of elite 6's shots are away at once, each on a copy of EliteCam6_Skill2: the pool
// filled for the elite hands out a second copy while the first still flies.
TEST_F(Elite6PoolTest, BothShotsTakeACopyOfTheirOwn) {
    ProjectileTemplates::RegisterAll();
    auto loaded = HubAsset::TryLoad<StoryData>("data/StoryData");
    ASSERT_TRUE(loaded.ok());
    story = loaded.value();
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(kElite6)}));
    engine::GameObject* first = pool->GetPooledObject("EliteCam6_Skill2");
    ASSERT_NE(first, nullptr);
    first->SetActive(true);
    engine::GameObject* second = pool->GetPooledObject("EliteCam6_Skill2");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->activeSelf()) << "the first shot is not called back";
    EXPECT_NE(first->GetComponent<SkillShoot>(), nullptr);
    EXPECT_NE(second->GetComponent<SkillShoot>(), nullptr);
}

}  // namespace
