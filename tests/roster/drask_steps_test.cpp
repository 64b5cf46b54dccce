#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/01_25/Drask6.h"
#include "tests/roster/KitFixture.h"

// The steps kit 6 takes in their own way, played through the fighter's state machine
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

INSTANTIATE_TEST_SUITE_P(BothSides, DraskStepsTest, ::testing::Bool(), SideName);
