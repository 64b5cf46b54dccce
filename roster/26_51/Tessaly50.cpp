#include "roster/26_51/Tessaly50.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player50Tessaly, Tessaly50Kit())
KIT_DEFINE_METHODS(Npc50Tessaly, Tessaly50Kit())

namespace {

const std::string kUltimateObject = "Tessaly50_Skill2";

}  // namespace

const ProjectileDef& Tessaly50Ultimate() {
    using namespace KitDefaults;
    static const ProjectileDef ultimate{.skill = SkillKind::Ultimate,
                                        .kind = ProjectileKind::Shot,
                                        .effect = {kUltimateObject},
                                        .standing = true,
                                        .damage = {kUltimateDamage, 1}};
    return ultimate;
}

const KitDefinition& Tessaly50Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Tessaly50";
        k.ultimate = {.zoom = 1.3f};
        k.otherSkill = {.zoom = 0.8f};
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Tessaly50_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        k.ownStepKeys = {kUltimateObject};
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
