/*
 * Holds the one kit table that both the player and the NPC fighter are constructed with. A timed
 * entry in a clip names an event, and the event table maps that name to a step, so the two lists
 * are joined by their strings alone. Either skill comes down to a single shot that carries the
 * skill's full damage.
 */
#include "roster/26_51/Tessaly50.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player50Tessaly, Tessaly50Kit())
KIT_DEFINE_METHODS(Npc50Tessaly, Tessaly50Kit())

const KitDefinition& Tessaly50Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tessaly50";
        k.ultimate = {.zoom = 1.3f};
        k.otherSkill = {.zoom = 0.8f};
        // The ultimate's shot has no hideAfter, so its particle is put away here; the other
        // skill's shot hides its own.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Stands on the opponent's position cached at the event and does not follow it.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tessaly50_Skill2"},
                                     .origin = Origin::Target,
                                     .standing = true,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tessaly50_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Event names must match the keys above exactly.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
