/*
 * Runs ids 29 to 36 through the shared kit table checks, then plays two of the kits' ultimates on
 * both sides to check what a table row leaves open. Each row builder takes an id, so the two ids
 * of a kit share one set of values. The step tests spawn a fight, raise the opponent, hook the
 * object supply and only then request the ultimate, because the launch is watched as the shot's
 * copy is taken. What they then check on the copy is its launch point, aim and damage.
 */
#include <functional>
#include <string>
#include <vector>

#include "tests/roster/KitTableFixture.h"

// Kits 20, 22, 24 and 25: their rows of the kit table and their own steps.

namespace {

// The plain and the pushing hit each carry 1/11 of the ultimate's damage and differ only in the
// push flag and the effect key.
KitRow Tamrel20(int id) {
    return {"Tamrel20",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, true},
            {{"DmgToTarget", U, kUlt, 1.0f / 11, false, 1, "Tamrel_Skill2Effect1", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 11, true, 1, "Tamrel_Skill2Effect2", 0.3f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::StandingShot, "Tamrel_Skill3Effect", kOther, 1, From::Fighter}},
            {{"StartTele", U, true, 1.0f, Hides::Both, true, false, true, true}}};
}

// The first and last lists are empty because this kit's skills work through launched shots alone.
// The two Skill2 entries carry 0.5 each, so a use that lands both deals the whole ultimate damage;
// they differ in the push flag and in the emitter named last.
KitRow Quorrik22(int id) {
    return {"Quorrik22",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {},
            {{"Skill2", U, Launch::Shot, "Quorrik_Skill2", kUlt, 0.5f, From::OwnEmitter, Hides::Ultimate, true,
              "trnSkill2_1"},
             {"Skill2", U, Launch::Shot, "Quorrik_Skill2", kUlt, 0.5f, From::OwnEmitter, Hides::Ultimate, false,
              "trnSkill2_2"},
             {"Skill3", O, Launch::Shot, "Quorrik_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {}};
}

// The other skill's damage is split evenly, 0.5 on the pushing hit and 0.5 on the shot, while the
// ultimate puts its whole damage on one shot.
KitRow Pockle24(int id) {
    return {"Pockle24",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {{"DmgToTargetPush", O, kOther, 0.5f, true, 1, "Pockle_Skill3Effect1", 0.3f, RangeSlot::Skill3}},
            {{"Skill2", U, Launch::Shot, "Pockle_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate},
             {"Skill3", O, Launch::Shot, "Pockle_Skill3", kOther, 0.5f, From::OtherSkillEmitter, Hides::OtherSkill}},
            {{"StartTele", O, true, 1.0f, Hides::Nothing, true, false, true, true}}};
}

KitRow Grubbin25(int id) {
    return {"Grubbin25",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, true},
            {{"DmgToTarget", U, kUlt, 1.0f / 7, false, 1, "Grubbin_Skill2Effect1", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 7, true, 1, "Grubbin_Skill2Effect2", 0.3f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::StandingShot, "Grubbin_Skill3", kOther, 1, From::Fighter, Hides::OtherSkill}},
            {{"StartTele", U, true, 1.0f, Hides::Ultimate, true, false, true, true}}};
}

// The rows are built on the first call and live until the program ends, so the returned reference
// stays valid. A new id needs an entry here to be covered by the table checks.
const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Tamrel20(29), Tamrel20(30), Quorrik22(31), Quorrik22(32),
                                             Pockle24(33), Pockle24(34), Grubbin25(35), Grubbin25(36)};
    return kits;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(TamrelQuorrikPockleGrubbin, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

// The own steps, each driven through the skill's clip: the fight core's request, the charge,
// and the release clip's events.
class TamrelQuorrikPockleGrubbinTest : public KitTest, public ::testing::WithParamInterface<bool> {
protected:
    static constexpr float kFighterX = -3;
    // Above and beyond the fighter, so that every launch point aims its own way.
    void PlaceHighOpponent() { PlaceOpponent({6, Floor() + 2.5f, 0}); }
    // Returns false if the condition has not come true within the limit of 300. Stepping stops as
    // soon as it holds, so a shot has had little time to fly when the caller measures it.
    bool PlayUltimateUntil(const std::function<bool()>& done) {
        Request("Ultimate");
        return StepUntil(done, 300);
    }
};

// Kit 22's ultimate takes two copies in a row, each from its own emitter, aimed from there at
// the opponent, the first pushing and the second not, whatever each copy carried from an
// earlier use; the pool's table holds the two copies a use takes.
TEST_P(TamrelQuorrikPockleGrubbinTest, QuorriksTwoShotsLeaveFromTwoEmittersOnTwoCopies) {
    ASSERT_NE(SpawnFight(GetParam(), 31, kFighterX, 6), nullptr);
    PlaceHighOpponent();
    // A pool of two copies of the shot, each carrying the other's push setting from an earlier use.
    std::vector<engine::GameObject*> copies;
    // The copies are lent in this order: the first starts with isPush false and must leave
    // pushing, the second starts with true and must leave plain. A launch that forgot to write the
    // flag would fail on both.
    for (bool carried : {false, true}) {
        engine::GameObject* copy = engine::GameObject::Create("Quorrik_Skill2");
        copy->SetActive(false);
        copy->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        auto* shot = copy->AddComponent<SkillShoot>();
        shot->numberTakeHit = 0;
        shot->isPush = carried;
        copies.push_back(copy);
    }
    std::vector<engine::GameObject*> handed;
    const auto testPool = FightServices::getPooledObject;
    // Other keys still go to the fixture's pool. A copy counts as free while it is inactive, so
    // the second request gets the second copy only if the first launch has already activated its
    // own; with both in use the result is null.
    FightServices::getPooledObject = [&](const std::string& key) -> engine::GameObject* {
        if (key != "Quorrik_Skill2") return testPool(key);
        for (engine::GameObject* copy : copies) {
            if (!copy->activeSelf()) {
                handed.push_back(copy);
                return copy;
            }
        }
        return nullptr;
    };
    ASSERT_TRUE(PlayUltimateUntil([&] { return handed.size() == 2; }));
    // The hook refers to locals of this test, so the earlier function goes back before the checks.
    FightServices::getPooledObject = testPool;
    ASSERT_NE(handed[0], handed[1]) << "two copies";
    const engine::Transform* pushingEmitter = fighter->transform->Find("trnSkill2_1");
    const engine::Transform* plainEmitter = fighter->transform->Find("trnSkill2_2");
    ASSERT_NE(pushingEmitter, nullptr);
    ASSERT_NE(plainEmitter, nullptr);
    // Emitters close together would give nearly equal aims, and a shot leaving from the wrong one
    // could pass.
    EXPECT_GT(engine::Vector3::Distance(pushingEmitter->position(), plainEmitter->position()), 0.5f);
    const std::string& tag = GetParam() ? ObjTag::Enemy : ObjTag::Player;
    struct Expected {
        const engine::Transform* emitter;
        bool push;
    };
    const Expected expected[] = {{pushingEmitter, true}, {plainEmitter, false}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "pushing shot" : "plain shot");
        auto* shot = handed[i]->GetComponent<SkillShoot>();
        EXPECT_TRUE(handed[i]->activeSelf());
        EXPECT_EQ(shot->isPush, expected[i].push);
        EXPECT_FLOAT_EQ(shot->dmgSkill, kUltimatePercent * 0.5f);
        EXPECT_EQ(shot->tagTarget, tag);
        const engine::Vector3 from = expected[i].emitter->position();
        const engine::Vector3 aim = (fighter->savePosTarget - from).normalized();
        // Dividing by the speed leaves a unit direction, so the tolerance below means the same at
        // any shot speed.
        const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
        EXPECT_NEAR(velocity.x, aim.x, 1e-4f);
        EXPECT_NEAR(velocity.y, aim.y, 1e-4f);
        // Placed at its emitter (it may have flown a frame since).
        EXPECT_LT(engine::Vector3::Distance(handed[i]->transform->position(), from), shot->speed * 0.05f);
    }
    EXPECT_FALSE(fighter->parTuluc->activeSelf()) << "the ultimate's particle goes once both are away";

    // The hook above bypassed the real pool's size, so the table entry is checked on its own.
    const ObjectPool* entry = hub->effectPoolTable.Entry(EffectEnum::Quorrik_Skill2);
    ASSERT_NE(entry, nullptr);
    EXPECT_GE(entry->amountToPool, 2) << "the pool holds the two copies a use takes";
}

// Kit 24's ultimate shot leaves from its charge particle, not from the ultimate's emitter,
// and is aimed from there.
TEST_P(TamrelQuorrikPockleGrubbinTest, PocklesUltimateShotLeavesFromItsChargeParticle) {
    ASSERT_NE(SpawnFight(GetParam(), 33, kFighterX, 6), nullptr);
    PlaceHighOpponent();
    // The two local offsets lie about 1.44 apart (1.2 across, 0.8 up), enough to tell which point
    // the shot left from; the check for more than 1 below guards that.
    fighter->trnTuLuc->SetLocalPosition({0.7f, 0.4f, 0});
    fighter->parTuluc->transform->SetLocalPosition({-0.5f, 1.2f, 0});
    engine::Vector3 particleAt;
    onService = [&](const std::string& what) {
        // Read at the moment of the take, since the fighter or its particle may have moved by the
        // time stepping stops.
        if (what == "take:Pockle_Skill2") particleAt = fighter->parTuluc->transform->position();
    };
    ASSERT_TRUE(PlayUltimateUntil([&] { return LastTake("Pockle_Skill2") != nullptr; }));
    onService = nullptr;
    EXPECT_GT(engine::Vector3::Distance(particleAt, fighter->trnTuLuc->position()), 1.0f);
    engine::GameObject* copy = LastTake("Pockle_Skill2")->copy;
    auto* shot = copy->GetComponent<SkillShoot>();
    const engine::Vector3 aim = (fighter->savePosTarget - particleAt).normalized();
    const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
    EXPECT_NEAR(velocity.x, aim.x, 1e-4f);
    EXPECT_NEAR(velocity.y, aim.y, 1e-4f);
    // Allows for 0.05 seconds of flight since the launch: at a speed of 10, half a unit.
    EXPECT_LT(engine::Vector3::Distance(copy->transform->position(), particleAt), shot->speed * 0.05f);
    EXPECT_FLOAT_EQ(shot->dmgSkill, kUltimatePercent);
    EXPECT_FALSE(fighter->parTuluc->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sides, TamrelQuorrikPockleGrubbinTest, ::testing::Bool(), SideName);
