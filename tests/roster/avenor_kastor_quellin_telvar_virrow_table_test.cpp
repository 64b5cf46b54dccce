// Kits 58 to 62 (ids 83 to 92, each on its normal and its form id) in the kit table, on both
// sides, and both sides playing one fight.

#include <optional>
#include <vector>

#include "tests/roster/KitTableFixture.h"
#include "tests/roster/SideSymmetryFixture.h"

namespace {

using namespace kit_table;

// The teleport strike of kits 58 to 61: the ultimate's particle hidden, the opponent frozen and
// stopped only when caught in a hit reaction, a blink at the start.
MoveRow UltimateTeleport(float distance) {
    return {"StartTele", U, true, distance, Hides::Ultimate, true, false, true, true};
}

KitRow Avenor58(int id) {
    return {"Avenor58",
            id,
            {1.3f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {{"DmgToTarget", U, kUlt, 1.0f / 5, false, 1, "Avenor_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTargetPush", U, kUlt, 1.0f / 5, true, 1, "Avenor_Skill2Effect", 0.3f, RangeSlot::Skill2}},
            {{"Skill3", O, Launch::Beam, "Avenor_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::OtherSkill}},
            {UltimateTeleport(1)}};
}

KitRow Kastor59(int id) {
    return {"Kastor59",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, false},
            {{"DmgToTargetPush", U, kUlt, 1, true, 1, "Kastor_Skill2Effect", 0.3f, RangeSlot::Skill2}},
            // Placed at the ultimate's charge particle, aimed from the ultimate's emitter.
            {{"Skill3", O, Launch::Particle, "Kastor_Skill3", kOther, 1, From::UltimateParticle, Hides::OtherSkill,
              std::nullopt, "", From::UltimateEmitter}},
            {UltimateTeleport(2)}};
}

KitRow Quellin60(int id) {
    return {"Quellin60",
            id,
            {1.5f, 1.0f, true, false},
            {0.9f, 1.0f, true, true},
            {{"Skill2", U, kUlt, 1, true, 1, "Quellin_Skill2Effect", 0.3f, RangeSlot::Skill2},
             {"DmgToTarget", O, kOther, 1.0f / 11, false, 1, "Quellin_Skill3_1Effect", 0.3f, std::nullopt},
             {"DmgToTargetPush", O, kOther, 1.0f / 11, true, 1, "Quellin_Skill3_2Effect", 0.3f, std::nullopt}},
            {},
            {UltimateTeleport(1)}};
}

KitRow Telvar61(int id) {
    return {
        "Telvar61",
        id,
        {1.3f, 1.0f, true, true},
        {0.8f, 1.0f, true, true},
        {{"DmgToTarget", O, kOther, 1.0f / 3, false, 1, "Telvar_Skill3_1Effect", 0.3f, RangeSlot::Skill3},
         {"DmgToTargetPush", O, kOther, 1.0f / 3, true, 1, "Telvar_Skill3_2Effect", std::nullopt, RangeSlot::Skill3}},
        // The shot hides no particle.
        {{"Skill2", U, Launch::Shot, "Telvar_Skill2", kUlt, 1, From::UltimateEmitter, Hides::Nothing}},
        {UltimateTeleport(1)}};
}

KitRow Virrow62(int id) {
    return {"Virrow62",
            id,
            {1.3f, 1.0f, true, false},
            {0.9f, 1.0f, true, true},
            {},
            {{"Skill2", U, Launch::Particle, "Virrow_Skill2", kUlt, 1, From::UltimateParticle, Hides::Ultimate,
              std::nullopt, "", From::UltimateEmitter},
             {"Skill3", O, Launch::Beam, "Virrow_Skill3", kOther, 1, From::OtherSkillEmitter, Hides::Nothing}},
            {}};
}

const std::vector<KitRow>& Kits() {
    static const std::vector<KitRow> kits = {Avenor58(83),  Avenor58(84), Kastor59(85), Kastor59(86), Quellin60(87),
                                             Quellin60(88), Telvar61(89), Telvar61(90), Virrow62(91), Virrow62(92)};
    return kits;
}

// Kits 58 to 61 land hits of their own; kit 62 only launches a burst and a beam, which the test
// pool's copies never land.
class AvenorKastorQuellinTelvarVirrowSymmetryTest : public SideSymmetryTest {};

TEST_P(AvenorKastorQuellinTelvarVirrowSymmetryTest, BothSidesPlayTheSameFight) {
    ExpectTheSameFightOnBothSides(GetParam() < 91);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(AvenorKastorQuellinTelvarVirrow, KitTableTest, ::testing::ValuesIn(CasesOf(Kits())), CaseName);

INSTANTIATE_TEST_SUITE_P(Kits, AvenorKastorQuellinTelvarVirrowSymmetryTest, ::testing::Range(83, 93), SymmetryCaseName);
