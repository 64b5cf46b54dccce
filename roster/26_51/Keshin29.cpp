/*
 * Describes a beam ultimate through the event table and a two-shot second skill through a separate
 * launch array. The class template reads that array twice: once to add the two emitters to the
 * fighter's object, and later in Skill3() to fire from them. The emitters must be added before the
 * skill fires.
 */
#include "roster/26_51/Keshin29.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player29Keshin, Keshin29Kit())
KIT_DEFINE_METHODS(Npc29Keshin, Keshin29Kit())

namespace {

// One key serves both the launches and k.ownStepKeys, so the two cannot drift apart.
const std::string kOtherSkillShot = "Keshin29_Skill3";

}  // namespace

const std::array<OwnEmitterLaunch, 2>& Keshin29OtherSkill() {
    using namespace KitDefaults;
    // Position in the array is the link to an emitter: entry 0 goes with trnTuluc1 and entry 1
    // with trnTuluc2, in both adding and firing.
    static const std::array<OwnEmitterLaunch, 2> shots = [] {
        // A copy keeps its push from its last use, so each shot sets its own.
        auto shot = [](bool push, ChargeParticle hideAfter) {
            // No origin is set, since the emitter is handed over at firing. Two shots at 0.5 make
            // the full damage.
            return ProjectileDef{.skill = SkillKind::OtherSkill,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {kOtherSkillShot},
                                 .damage = {kOtherSkillDamage, 0.5f},
                                 .hideAfter = hideAfter,
                                 .push = push};
        };
        // The other skill's particle goes once both shots are away.
        return std::array<OwnEmitterLaunch, 2>{
            OwnEmitterLaunch{"trnTuluc1", {0.9f, 1.5f, 0}, shot(false, ChargeParticle::None)},
            OwnEmitterLaunch{"trnTuluc2", {0.9f, 0.3f, 0}, shot(true, ChargeParticle::OtherSkill)}};
    }();
    return shots;
}

const KitDefinition& Keshin29Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Keshin29";
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Keshin29_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
        };
        // The two launches are not in k.events, so their key is listed separately.
        k.ownStepKeys = {kOtherSkillShot};
        // Skill3 has no event entry; the class's Skill3() override does its work.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}}}, {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
