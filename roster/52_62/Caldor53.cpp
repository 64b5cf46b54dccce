/*
 * Describes a fighter with two beam skills and no teleport, box or range slot. Each clip fires one
 * event, and that event's beam carries the skill's full damage and hides its charge particle, so
 * no charge exit is set. The two beams differ in how they are aimed.
 */
#include "roster/52_62/Caldor53.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player53Caldor, Caldor53Kit())
KIT_DEFINE_METHODS(Npc53Caldor, Caldor53Kit())

const KitDefinition& Caldor53Kit() {
    using namespace KitDefaults;
    // The lambda runs once, on the first call; the const table then serves every fighter of this
    // kit.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Caldor53";
        // Setting the field alone leaves the rest of the skill's settings at their defaults.
        k.ultimate.zoom = 0.8f;
        k.otherSkill.zoom = 0.8f;
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Placed at the charge particle, aimed along the line from the fighter itself.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Caldor_Skill2"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::Fighter}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Caldor_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Both beams fire at 0.3, well inside the clips' 0.9.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
