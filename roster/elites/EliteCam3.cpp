/*
 * Extends the shared starting definition with one projectile event and the release clip that calls
 * it, all held in a static built on first use.
 */
#include "roster/elites/EliteCam3.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam3, EliteCam3Kit())

const KitDefinition& EliteCam3Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k = EliteSteps::Definition("EliteCam3", kChargeTime);
        // Since the exit already hides the particle, the shot below leaves hideAfter at its
        // default of None.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.events.push_back({"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                                    .kind = ProjectileKind::Shot,
                                                    .effect = {"EliteCam3_Skill2"},
                                                    .origin = Origin::UltimateEmitter,
                                                    .damage = {kUltimateDamage, 1}}});
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}};
        return k;
    }();
    return kit;
}
