/*
 * Defines kit 1, whose skills are one beam and one shot, each fired by a single clip event with
 * its skill's full damage. Neither is guarded by a box, so the kit arms no slot and its classes
 * have no triggers.
 */
#include "roster/01_25/Talvo1.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player1Talvo, Talvo1Kit())
KIT_DEFINE_METHODS(Npc1Talvo, Talvo1Kit())

const KitDefinition& Talvo1Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Talvo1";
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // Both skills take their effect from the fighter's settings, so one table serves two ids:
        // Skill2 gives Talvo1_Skill2 on id 2 and Talvo2_Skill2 on id 3. A fixed key here would
        // make them look alike.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {.choice = EffectChoice::Skill2FX},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {.choice = EffectChoice::Skill3FX},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
