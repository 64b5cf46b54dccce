/*
 * Sets up a melee ultimate made of timed hits and a beam for the other skill. The ultimate's clip
 * calls the same hit event four times and ends on the pushing one, so the number of clip entries,
 * not a counter, decides how much damage is dealt.
 */
#include "roster/01_25/Zyrax16.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player16Zyrax, Zyrax16Kit())
KIT_DEFINE_METHODS(Npc16Zyrax, Zyrax16Kit())

const KitDefinition& Zyrax16Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Zyrax16";
        k.otherSkill.zoom = kZoomUltimate;  // the other skill's charge zooms in as an ultimate's does
        // The hits have no step that hides the particle, so the charge exit does it; the beam
        // hides its own through hideAfter.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // The share is fixed for both kinds of hit, so a sixth clip entry would raise the total to
        // 6/5 unless the share became 1/6. The last hit passes its own timeLoopHit of 0.7 in place
        // of kTimeLoopHit.
        auto hit = [](bool push, float timeLoopHit) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .effect = {"Zyrax_Skill2Effect"},
                               .scatter = 0.4f,
                               .damage = {kUltimateDamage, 1.0f / 5},
                               .push = push,
                               .timeLoopHit = timeLoopHit};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", hit(false, kTimeLoopHit)},
            {"Skill2Push", hit(true, 0.7f)},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Zyrax_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Five hits of a fifth each: the release deals the whole ultimate damage.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.2f, "Skill2"}, {0.35f, "Skill2"}, {0.5f, "Skill2"}, {0.65f, "Skill2"}, {0.8f, "Skill2Push"}}},
                   {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
