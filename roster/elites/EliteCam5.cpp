/*
 * Defines a beam ultimate whose effect differs between fighters although they share this one
 * static kit.
 */
#include "roster/elites/EliteCam5.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam5, EliteCam5Kit())

const KitDefinition& EliteCam5Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k = EliteSteps::Definition("EliteCam5", kChargeTime);
        // The fixed key stays empty because the choice reads the fighter's own skill2FX, which
        // EliteKits sets by roster id. FixedEffectKeys skips such a step, so it lists neither beam
        // key.
        k.events.push_back({"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                                    .kind = ProjectileKind::Beam,
                                                    .effect = {.choice = EffectChoice::Skill2FX},
                                                    .origin = Origin::UltimateEmitter,
                                                    .damage = {kUltimateDamage, 1},
                                                    .hideAfter = ChargeParticle::Ultimate}});
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}}}};
        return k;
    }();
    return kit;
}
