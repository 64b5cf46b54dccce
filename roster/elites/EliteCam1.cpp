/*
 * Builds the kit once, on the first call, and hands out the same static object afterwards. The
 * shared starting definition supplies the charge and the normal shot; the ultimate's release is
 * added here.
 */
#include "roster/elites/EliteCam1.h"

#include "roster/elites/EliteSteps.h"
#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(EliteCam1, EliteCam1Kit())

const KitDefinition& EliteCam1Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k = EliteSteps::Definition("EliteCam1", kChargeTime);
        // The clip below calls this step by name at 0.3 s, so the two strings must stay equal.
        k.events.push_back({"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                                    .kind = ProjectileKind::Shot,
                                                    .effect = {"EliteCam1_Skill2"},
                                                    .origin = Origin::UltimateEmitter,
                                                    .damage = {kUltimateDamage, 1},
                                                    .hideAfter = ChargeParticle::Ultimate}});
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}};
        return k;
    }();
    return kit;
}
