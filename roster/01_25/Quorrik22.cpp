/*
 * Supplies kit 22 in two parts: the shared definition, and a pair of ultimate shots kept outside
 * its event table. The ultimate's clip calls Skill2 at 0.3, a name the table lacks; the class's
 * Skill2 override answers it by firing the pair. Its emitters come from AddOwnParts, which has to
 * run first because both pointers start null.
 */
#include "roster/01_25/Quorrik22.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player22Quorrik, Quorrik22Kit())
KIT_DEFINE_METHODS(Npc22Quorrik, Quorrik22Kit())

namespace {

// Built during static initialization and read at the first call of either function below, so those
// calls have to come after it.
const std::string kUltimateShot = "Quorrik_Skill2";

}  // namespace

const std::array<OwnEmitterLaunch, 2>& Quorrik22Ultimate() {
    using namespace KitDefaults;
    // Position matters: the header joins shots[0] to trnSkill2_1 and shots[1] to trnSkill2_2. With
    // half the ultimate's damage on each, both landing gives 0.5 + 0.5 = 1.
    static const std::array<OwnEmitterLaunch, 2> shots = [] {
        auto shot = [](bool push, ChargeParticle hideAfter) {
            return ProjectileDef{.skill = SkillKind::Ultimate,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {kUltimateShot},
                                 .damage = {kUltimateDamage, 0.5f},
                                 .hideAfter = hideAfter,
                                 .push = push};
        };
        // The ultimate's particle goes once both shots are away.
        return std::array<OwnEmitterLaunch, 2>{
            OwnEmitterLaunch{"trnSkill2_1", {0.8f, 1.3f, 0}, shot(true, ChargeParticle::None)},
            OwnEmitterLaunch{"trnSkill2_2", {0.8f, 0.5f, 0}, shot(false, ChargeParticle::Ultimate)}};
    }();
    return shots;
}

const KitDefinition& Quorrik22Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Quorrik22";
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Quorrik_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // No entry of k.events carries this key, so it is listed apart; the shared constant keeps
        // it equal to the shots' key.
        k.ownStepKeys = {kUltimateShot};
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
