/*
 * Sets up a fighter with two projectile skills as one shared kit definition. A clip reaches its
 * time, names an event, and that event's entry sends out the projectile. Neither charge exit is
 * given anything to do: each projectile hides its own skill's charge particle once it has fired.
 */
#include "roster/custom/CustomGod.h"

#include "roster/kit/KitDefaults.h"

// The constructor of the class template passes the same kit function to its base, so a change of
// kit has to be made in both places.
KIT_DEFINE_METHODS(PlayerCustomGod, CustomGodKit())
KIT_DEFINE_METHODS(NpcCustomGod, CustomGodKit())

const KitDefinition& CustomGodKit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "CustomGod";
        k.ultimate = {.zoom = 1.2f, .chargeTime = 1.0f, .ownFreeze = false};
        k.otherSkill = {.zoom = 0.8f, .chargeTime = 1.1f, .ownFreeze = true};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // From the ultimate's charge point, aimed from there at the opponent.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"CustomGod_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
            // Set down where the opponent stands as the event fires; it never moves.
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"CustomGod_Skill3"},
                                     .origin = Origin::Target,
                                     .standing = true,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The opponent's place is read at 0.4, not at the clip's start, so moving this time
        // changes how long the opponent can still shift the spot.
        k.clips = {{"ultimate", 0.9f, {{0.35f, "Skill2"}}}, {"skill3", 1.0f, {{0.4f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
