#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "roster/01_25/Drask6.h"
#include "roster/01_25/Drask9.h"
#include "tests/roster/KitFixture.h"

// The steps kits 6 and 9 take in their own way, played through the fighter's state machine
// and clips, on both sides.
class DraskStepsTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;

    void Release(const char* parameter) {
        Request(parameter);
        ASSERT_TRUE(StepToState(parameter, 200)) << parameter;
    }
    // The opponent high above the fighter's line, so that aims from two points differ.
    void RaiseOpponent() {
        PlaceOpponent({3, Floor() + 2.5f, 0});
        Step();
    }
    static float AngleFrom(engine::Vector3 from, engine::Vector3 to) {
        return engine::Mathf::Atan2Deg(to.y - from.y, to.x - from.x);
    }
    // The takes of a key, in order.
    std::vector<engine::GameObject*> Copies(const std::string& key) const {
        std::vector<engine::GameObject*> copies;
        for (const Take& take : takes) {
            if (take.key == key) copies.push_back(take.copy);
        }
        return copies;
    }
};

// Kit 6's burst leaves the ultimate's emitter but flies along the line from the ultimate's
// charge particle to the opponent, both for roster number 6 and for 7.
TEST_P(DraskStepsTest, Drask6BurstIsAimedFromItsChargeParticle) {
    for (int id : {7, 8}) {
        SCOPED_TRACE(id);
        Restart();
        ASSERT_NE(SpawnFight(GetParam(), id, kFighterX, 3), nullptr);
        ASSERT_TRUE(GetParam() ? dynamic_cast<Player6Drask*>(fighter) != nullptr
                               : dynamic_cast<Npc6Drask*>(fighter) != nullptr);
        fighter->trnTuLuc->SetLocalPosition({0.7f, 0.4f, 0});
        fighter->parTuluc->transform->SetLocalPosition({-0.9f, 1.2f, 0});
        RaiseOpponent();
        const engine::Vector3 emitter = fighter->trnTuLuc->position();
        const engine::Vector3 particle = fighter->parTuluc->transform->position();
        const float fromParticle = AngleFrom(particle, fighter->savePosTarget);
        ASSERT_GT(std::abs(fromParticle - AngleFrom(emitter, fighter->savePosTarget)), 5.0f);
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 200));
        const std::vector<engine::GameObject*> bursts = Copies("Drask6_Skill2");
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0]->transform->position(), emitter);
        EXPECT_NEAR(bursts[0]->transform->eulerAngles().z, fromParticle, 1e-3f);
        EXPECT_FALSE(fighter->parTuluc->activeSelf());
        EXPECT_EQ(fighter->objSkillOrvane.get(), bursts[0]);
    }
}

// Kit 9's other skill fires two shots from its charge particle, the first not pushing and the
// second pushing, whatever the pooled copy last carried; between them the clip's
// Skill3BTuluc leaves the hidden particle hidden and is answered by the kit.
TEST_P(DraskStepsTest, Drask9ShotsSetTheirPushAndSkill3BTulucDoesNothing) {
    for (bool copiesPushing : {true, false}) {
        SCOPED_TRACE(copiesPushing ? "copies come pushing" : "copies come not pushing");
        Restart();
        ASSERT_NE(SpawnFight(GetParam(), 10, kFighterX, 9), nullptr);
        ASSERT_TRUE(GetParam() ? dynamic_cast<Player9Drask*>(fighter) != nullptr
                               : dynamic_cast<Npc9Drask*>(fighter) != nullptr);
        // A pool whose shots carry the push their copy was last fired with, and stand where
        // they are launched (their turn still shows the aim).
        auto take = FightServices::getPooledObject;
        FightServices::getPooledObject = [take, copiesPushing](const std::string& key) {
            engine::GameObject* copy = take(key);
            if (SkillShoot* shot = copy ? copy->GetComponent<SkillShoot>() : nullptr) {
                shot->isPush = copiesPushing;
                shot->speed = 0;
            }
            return copy;
        };
        fighter->trnTuLucAnotherSkill->SetLocalPosition({0.3f, 1.0f, 0});
        fighter->parTuLucAnotherSkill->transform->SetLocalPosition({0.5f, -0.7f, 0});
        RaiseOpponent();
        const engine::Vector3 particle = fighter->parTuLucAnotherSkill->transform->position();
        const float aim = AngleFrom(particle, fighter->savePosTarget);
        bool particleShownAtSecondShot = true;
        onService = [&](const std::string& what) {
            if (what == "take:Drask9_Skill3" && Copies("Drask9_Skill3").size() == 1)
                particleShownAtSecondShot = fighter->parTuLucAnotherSkill->activeSelf();
        };
        std::vector<std::string> logged;
        engine::Log::SetSink([&logged](engine::LogLevel, const std::string& line) { logged.push_back(line); });
        Release("AnotherSkill");
        ASSERT_TRUE(StepToState("Idle", 200));
        engine::Log::SetSink(nullptr);

        const std::vector<engine::GameObject*> shots = Copies("Drask9_Skill3");
        ASSERT_EQ(shots.size(), 2u);
        for (size_t i = 0; i < shots.size(); ++i) {
            SCOPED_TRACE(i == 0 ? "Skill3" : "Skill3B");
            auto* shot = shots[i]->GetComponent<SkillShoot>();
            ASSERT_NE(shot, nullptr);
            EXPECT_EQ(shot->isPush, i == 1);
            EXPECT_FLOAT_EQ(shot->dmgSkill, kOtherSkillPercent * 0.5f);
            EXPECT_EQ(shots[i]->transform->position(), particle);
            EXPECT_NEAR(shots[i]->transform->eulerAngles().z, aim, 1e-3f);
        }
        EXPECT_FALSE(particleShownAtSecondShot) << "Skill3BTuluc showed the particle";
        EXPECT_EQ(TakenKeys(), (std::vector<std::string>{"Drask9_Skill3", "Drask9_Skill3"}));
        for (const std::string& line : logged) EXPECT_EQ(line.find("Skill3BTuluc"), std::string::npos) << line;
    }
}

// Kit 9's teleport stops the opponent's slide when the opponent is frozen as it starts, and
// leaves the slide of an opponent caught in a hit but free.
TEST_P(DraskStepsTest, Drask9TeleportStopsOnlyAFrozenOpponent) {
    struct Case {
        bool frozen;
        bool hitting;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.frozen ? "opponent frozen" : "opponent hit");
        Restart();
        ASSERT_NE(SpawnFight(GetParam(), 10, kFighterX, 3), nullptr);
        Release("Ultimate");
        ASSERT_EQ(Taken("BlinkEffect"), 0) << "the teleport is still to start";
        opponent->isFreezeeControll = c.frozen;
        opponent->isHitting = c.hitting;
        opponent->Slide();
        ASSERT_TRUE(StepUntil([this] { return Taken("BlinkEffect") == 1; }, 60));
        EXPECT_EQ(opponent->Stopped(), c.frozen);
        EXPECT_EQ(opponent->isFreezeeControll, c.frozen) << "the teleport freezes no one";
        opponent->isHitting = false;
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, DraskStepsTest, ::testing::Bool(), SideName);
