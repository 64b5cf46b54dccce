/*
 * Defines an ultimate of two projectile events that one release clip fires in turn. Both come from
 * a single local builder, so a change to the common values reaches both shots.
 */
#include "roster/elites/EliteCam4.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam4, EliteCam4Kit())

const KitDefinition& EliteCam4Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k = EliteSteps::Definition("EliteCam4", kChargeTime);
        // At a third each, the two shots together deal two thirds of the ultimate damage.
        auto shot = [](const char* key, ChargeParticle hideAfter) {
            return ProjectileDef{.skill = SkillKind::Ultimate,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {key},
                                 .origin = Origin::UltimateEmitter,
                                 .damage = {kUltimateDamage, 1.0f / 3},
                                 .hideAfter = hideAfter};
        };
        // No event of its own answers "Skill2": a clip calling it reaches the base's empty one.
        k.events.push_back({"Skill2_1", shot("EliteCam4_Skill2_1", ChargeParticle::Ultimate)});
        k.events.push_back({"Skill2_2", shot("EliteCam4_Skill2_2", ChargeParticle::None)});
        // These names must equal the two events above; the particle goes at 0.3 s, with the first
        // shot.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2_1"}, {0.55f, "Skill2_2"}}}};
        return k;
    }();
    return kit;
}
