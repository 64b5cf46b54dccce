#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "roster/01_25/Pemmo10.h"
#include "roster/01_25/Talvo1.h"
#include "roster/01_25/Talvo3.h"
#include "roster/01_25/Talvo4.h"
#include "roster/01_25/Talvo5.h"
#include "tests/roster/KitStepsFixture.h"

// Kit 4's first hit plays its sound before it tests its range: out of range it sounds and
// deals nothing; in range the sound comes before the hit's effect.
TEST_P(KitStepsTest, Talvo4FirstHitSoundsBeforeItsRangeTest) {
    for (bool inRange : {false, true}) {
        SCOPED_TRACE(inRange ? "in range" : "out of range");
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), 5, kFighterX, inRange ? 3 : 9), nullptr);
        ASSERT_TRUE((IsKit<Player4Talvo, Npc4Talvo>()));
        const std::string clip = With<Player4Talvo, Npc4Talvo>([](auto& kit) { return kit.audioSkill2; });
        ASSERT_FALSE(clip.empty());
        bool heardBeforeEffect = false;
        onService = [&](const std::string& what) {
            if (what == "take:Talvo4_Skill2Effect" && Taken("Talvo4_Skill2Effect") == 0)
                heardBeforeEffect = Heard(clip);
        };
        const engine::Vector3 start = fighter->transform->position();
        Release("Ultimate");
        // Up to the dash, which follows the first hit.
        ASSERT_TRUE(StepUntil([this, start] { return !(fighter->transform->position() == start); }, 60));
        EXPECT_TRUE(Heard(clip));
        if (inRange) {
            ASSERT_EQ(opponent->hits.size(), 1u);
            EXPECT_FLOAT_EQ(opponent->hits[0].timeLoopHit, 1.5f);
            EXPECT_TRUE(heardBeforeEffect);
        } else {
            EXPECT_TRUE(opponent->hits.empty());
            EXPECT_EQ(Taken("Talvo4_Skill2Effect"), 0);
        }
    }
}

// Kit 4's first hit and its pushing hit wait each for its own box: a contact of the wide
// box alone arms the first hit and leaves the push waiting for the near box.
TEST_P(KitStepsTest, Talvo4HitsWaitForTheirOwnBoxes) {
    ASSERT_NE(SpawnFight(PlayerSide(), 5, kFighterX, 9), nullptr);
    ASSERT_TRUE((IsKit<Player4Talvo, Npc4Talvo>()));
    Release("Ultimate");
    Pause();
    auto boxes = With<Player4Talvo, Npc4Talvo>([](auto& kit) {
        return std::pair<engine::GameObject*, engine::GameObject*>{kit.objBoxSkil2, kit.objBoxSkill2_1};
    });
    ASSERT_TRUE(boxes.first->activeSelf());
    ASSERT_TRUE(boxes.second->activeSelf());
    // Beyond the near box, inside the wide one.
    const float ahead = fighter->transform->position().x + 5;
    PlaceOpponentX(ahead);
    Step(4);
    EXPECT_FALSE(boxes.first->activeSelf());
    EXPECT_TRUE(boxes.second->activeSelf());
    Fire("DmgToTargetPush");
    EXPECT_TRUE(opponent->hits.empty());
    Fire("Skill2");
    ASSERT_EQ(opponent->hits.size(), 1u);
    EXPECT_FALSE(opponent->hits[0].isPush);
    PlaceOpponent(Middle(*boxes.second));
    Step(4);
    Fire("DmgToTargetPush");
    ASSERT_EQ(opponent->hits.size(), 2u);
    EXPECT_TRUE(opponent->hits[1].isPush);
}

// Kits 3 and 4 dash on game time: the dash stands still while the clock does, then ends
// short of where the opponent was when it began; it zeroes the opponent's own movement,
// and stops its slide only when it is frozen.
TEST_P(KitStepsTest, Talvo3And4DashOnGameTime) {
    struct Case {
        int id;
        const char* skill;
        float distance;
        bool opponentFrozen;
    };
    for (const Case& c : {Case{5, "Ultimate", 1.5f, false}, Case{5, "Ultimate", 1.5f, true},
                          Case{4, "AnotherSkill", 0.1f, false}, Case{4, "AnotherSkill", 0.1f, true}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.opponentFrozen ? ", opponent frozen" : ", opponent free"));
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, 3), nullptr);
        Release(c.skill);
        opponent->Slide();
        opponent->isFreezeeControll = c.opponentFrozen;
        const engine::Vector3 start = fighter->transform->position();
        const engine::Vector3 target = fighter->savePosTarget;
        ASSERT_TRUE(StepUntil([this] { return Heard("teleport"); }, 60)) << "the dash's sound";
        EXPECT_EQ(opponent->targetVelocity, engine::Vector3::zero());
        EXPECT_EQ(opponent->Stopped(), c.opponentFrozen) << "only a frozen opponent's slide is stopped";
        engine::Time::SetTimeScale(0);
        Step();
        const engine::Vector3 held = fighter->transform->position();
        StepSeconds(0.4);
        EXPECT_EQ(fighter->transform->position(), held);
        PlaceOpponentX(6);
        engine::Time::SetTimeScale(1);
        StepSeconds(0.4);
        const engine::Vector3 end = target - (target - start).normalized() * c.distance;
        EXPECT_NEAR(fighter->transform->position().x, end.x, 1e-4f);
        EXPECT_NEAR(fighter->transform->position().y, end.y, 1e-4f);
    }
}

// Kit 5's teleport: the markers and the sound first, the opponent frozen rather than
// stopped, then the blink; its end stops the opponent's slide and leaves the markers
// hidden, which the beam brings back as it fires.
TEST_P(KitStepsTest, Talvo5TeleportFreezesAndTheBeamBringsTheMarkersBack) {
    ASSERT_NE(SpawnFight(PlayerSide(), 6, kFighterX, 3), nullptr);
    ASSERT_TRUE((IsKit<Player5Talvo, Npc5Talvo>()));
    fighter->isTransformMode = true;
    fighter->parAwakening->Play();
    fighter->isSamePlayer = true;
    fighter->arrow->SetActive(true);
    struct Seen {
        bool aura;
        bool arrow;
        int teleportSounds;
        bool opponentFrozen;
        bool opponentStopped;
    };
    std::vector<Seen> atBlinks;
    Seen atBeam{};
    onService = [&](const std::string& what) {
        const std::vector<std::string> voice = Voice();
        const Seen seen{fighter->parAwakening->isEmitting(), fighter->arrow->activeSelf(),
                        static_cast<int>(std::count(voice.begin(), voice.end(), "teleport")),
                        opponent->isFreezeeControll, opponent->Stopped()};
        if (what == "take:BlinkEffect") atBlinks.push_back(seen);
        if (what == "take:Talvo5_Skill3") atBeam = seen;
    };
    Release("AnotherSkill");
    EXPECT_FALSE(opponent->isFreezeeControll) << "the charge exit lets it go";
    opponent->isHitting = true;
    opponent->Slide();
    ASSERT_TRUE(StepToState("Idle", 200));
    ASSERT_EQ(atBlinks.size(), 2u);
    EXPECT_FALSE(atBlinks[0].aura);
    EXPECT_FALSE(atBlinks[0].arrow);
    EXPECT_EQ(atBlinks[0].teleportSounds, 1);
    EXPECT_TRUE(atBlinks[0].opponentFrozen);
    EXPECT_FALSE(atBlinks[0].opponentStopped) << "a hit opponent is frozen, not stopped";
    EXPECT_EQ(atBlinks[1].teleportSounds, 2);
    EXPECT_TRUE(atBlinks[1].opponentStopped);
    EXPECT_FALSE(atBlinks[1].aura);
    EXPECT_FALSE(atBlinks[1].arrow);
    EXPECT_TRUE(atBeam.aura);
    EXPECT_TRUE(atBeam.arrow);
    EXPECT_EQ(Taken("Talvo5_Skill3"), 1);
}

// The other skill's state ends as the ultimate's does: kit 5's teleport lets go of the
// opponent it froze, and kit 10's box, which the opponent stepped out of before it could
// touch it, goes.
TEST_P(KitStepsTest, OtherSkillsEndUndoWhatTheyLeft) {
    ASSERT_NE(SpawnFight(PlayerSide(), 6, kFighterX, 3), nullptr);
    Release("AnotherSkill");
    ASSERT_TRUE(StepUntil([this] { return Taken("BlinkEffect") == 1; }, 60));
    Step();
    EXPECT_TRUE(opponent->isFreezeeControll);
    ASSERT_TRUE(StepUntil([this] { return Taken("Talvo5_Skill3") == 1; }, 120));
    EXPECT_TRUE(opponent->isFreezeeControll) << "held until the state's end";
    ASSERT_TRUE(StepToState("Idle", 120));
    EXPECT_FALSE(opponent->isFreezeeControll);

    Restart();
    ASSERT_NE(SpawnFight(PlayerSide(), 11, kFighterX, 3), nullptr);
    ASSERT_TRUE((IsKit<Player10Pemmo, Npc10Pemmo>()));
    engine::GameObject* box = With<Player10Pemmo, Npc10Pemmo>([](auto& kit) { return kit.objBoxSkil3; });
    Release("AnotherSkill");
    EXPECT_TRUE(box->activeSelf());
    const engine::Vector3 start = fighter->transform->position();
    ASSERT_TRUE(StepUntil([this, start] { return !(fighter->transform->position() == start); }, 60));
    PlaceOpponentX(fighter->transform->position().x - 4);
    Step();
    EXPECT_TRUE(box->activeSelf());
    ASSERT_TRUE(StepToState("Idle", 120));
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(opponent->hits.empty());
}

// Kit 3's other skill sounds its clip once its charge exit is over: the clock, the camera
// and the opponent restored and the box armed.
TEST_P(KitStepsTest, Talvo3SoundsAfterItsChargeExit) {
    ASSERT_NE(SpawnFight(PlayerSide(), 4, kFighterX, 9), nullptr);
    ASSERT_TRUE((IsKit<Player3Talvo, Npc3Talvo>()));
    const std::string clip = With<Player3Talvo, Npc3Talvo>([](auto& kit) { return kit.audioSkill3; });
    ASSERT_FALSE(clip.empty());
    bool heard = false;
    bool restoredFirst = false;
    onService = [&](const std::string& what) {
        if (what != "fx:" + clip) return;
        heard = true;
        restoredFirst = With<Player3Talvo, Npc3Talvo>([this](auto& kit) {
            return engine::Time::timeScale() == 1 && !opponent->isFreezeeControll &&
                   fighter->animator->updateMode == engine::Animator::UpdateMode::Normal &&
                   rig->updateType == engine::CameraUpdateType::FixedUpdate && kit.objBoxSkil3->activeSelf() &&
                   !kit.isInRangeSkill3;
        });
    };
    Release("AnotherSkill");
    EXPECT_TRUE(heard);
    EXPECT_TRUE(restoredFirst);
}

// Kit 3's shot stands where the teleport put the fighter, 2 short of the opponent, turned
// to angle 0, and stays there whatever the opponent does.
TEST_P(KitStepsTest, Talvo3StandingShotStaysWhereTheTeleportLanded) {
    ASSERT_NE(SpawnFight(PlayerSide(), 4, kFighterX, 3), nullptr);
    Release("Ultimate");
    ASSERT_TRUE(StepUntil([this] { return LastTake("Talvo3_Skill2") != nullptr; }, 60));
    engine::GameObject* copy = LastTake("Talvo3_Skill2")->copy;
    const engine::Vector3 placed = copy->transform->position();
    EXPECT_EQ(placed, fighter->transform->position());
    EXPECT_NEAR(engine::Vector3::Distance(placed, fighter->savePosTarget), 2, 1e-4f);
    EXPECT_EQ(copy->transform->eulerAngles().z, 0);
    PlaceOpponentX(-6);
    StepSeconds(0.5);
    EXPECT_EQ(copy->transform->position(), placed);
}

// Kit 1 serves roster numbers 1 and 2 (ids 2 and 3), each template choosing its own beam
// and shot.
TEST_P(KitStepsTest, Talvo1TemplatesChooseTheirEffects) {
    struct Case {
        int id;
        const char* beam;
        const char* shot;
    };
    for (const Case& c : {Case{2, "Talvo1_Skill2", "Talvo1_Skill3"}, Case{3, "Talvo2_Skill2", "Talvo2_Skill3"}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, 3), nullptr);
        ASSERT_TRUE((IsKit<Player1Talvo, Npc1Talvo>()));
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 200));
        Release("AnotherSkill");
        ASSERT_TRUE(StepToState("Idle", 200));
        EXPECT_EQ(TakenKeys(), (std::vector<std::string>{c.beam, c.shot}));
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, KitStepsTest, ::testing::Bool(), SideName);

// Against a real fighter, whose hits put it in its hit reaction: once a teleporting skill
// and the reactions to its hits are over, the opponent is free again, every kit and side.
class RealOpponentTest : public KitStepsTest {};

TEST_P(RealOpponentTest, TheOpponentIsFreeOnceTheSkillAndItsHitsAreOver) {
    struct Case {
        int id;
        const char* skill;
        bool hits;  // kit 3's ultimate strikes only with its standing shot, harmless from the tests' pool
    };
    for (const Case& c : {Case{4, "Ultimate", false}, Case{5, "AnotherSkill", true}, Case{6, "AnotherSkill", true},
                          Case{11, "AnotherSkill", true}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, 3), nullptr);
        // A real fighter of the other side (the custom class Warriors), in place of the fake.
        constexpr int kRealOpponent = 189;
        engine::GameObject* root =
            engine::Assets::Instantiate((PlayerSide() ? "Npc/" : "Player/") + std::to_string(kRealOpponent));
        root->transform->SetPosition({3, Floor(), 0});
        root->SetActive(true);
        auto* real = root->GetComponent<BaseController>();
        if (auto* npc = dynamic_cast<NPCController*>(real)) npc->isTutorialFreezee = true;
        engine::Destroy(opponent->gameObject);
        fighter->SetTargetTranform(real->transform, false);
        real->SetTargetTranform(fighter->transform, false);
        StepSeconds(0.5);
        const float health = real->currentHealth;
        Release(c.skill);
        ASSERT_TRUE(StepToState("Idle", 200));
        ASSERT_TRUE(StepUntil([real] { return !real->isHitting; }, 300)) << "its hit reaction ends";
        Step(5);
        if (c.hits) {
            EXPECT_LT(real->currentHealth, health) << "the skill's hits landed";
        }
        EXPECT_FALSE(real->isFreezeeControll);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, RealOpponentTest, ::testing::Bool(), SideName);
