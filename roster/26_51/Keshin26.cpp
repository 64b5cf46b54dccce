/*
 * Builds one shared kit description for the player and the NPC fighter on the first call and
 * returns the same object afterwards. Each skill's clip names an event, and the event table turns
 * that name into a projectile. A name changed in a clip has to be changed in the table too.
 */
#include "roster/26_51/Keshin26.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player26Keshin, Keshin26Kit())
KIT_DEFINE_METHODS(Npc26Keshin, Keshin26Kit())

const KitDefinition& Keshin26Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Keshin26";
        // The charge particle is already hidden at the charge exit, so Skill2 sets no hideAfter;
        // Skill3 has no such exit and hides its own.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // It stays where the opponent stood when the event ran and strikes there.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Keshin26_Skill2"},
                                     .origin = Origin::Target,
                                     .standing = true,
                                     .damage = {kUltimateDamage, 1}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Keshin26_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Skill2 is called 0.3 into a clip of 0.8.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
