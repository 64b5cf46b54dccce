/*
 * Defines a fighter whose ultimate is a run of unguarded hits and whose other skill is one beam.
 * The clips fire events by name, and one name may be fired more than once, so the damage dealt
 * depends on the event's share and on how often the clip fires it.
 */
#include "roster/26_51/Urgath48.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player48Urgath, Urgath48Kit())
KIT_DEFINE_METHODS(Npc48Urgath, Urgath48Kit())

const KitDefinition& Urgath48Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Urgath48";
        k.ultimate = {.zoom = 1.3f};
        k.otherSkill = {.zoom = 0.9f};
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // No box and no range flag: each hit lands wherever the opponent is.
        auto hit = [](bool push) {
            // The plain and the pushing hit differ in push alone. The share is written 1.0f / 3
            // because 1 / 3 in integers would be 0.
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .effect = {"Urgath48_Skill2Effect"},
                               .scatter = 1.0f,
                               .damage = {kUltimateDamage, 1.0f / 3},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", hit(false)},
            {"Skill2Push", hit(true)},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Urgath48_Skill3"},
                                     .origin = Origin::OtherSkillParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // Two Skill2 hits and one Skill2Push make 3 x 1/3, the ultimate's full damage; adding or
        // dropping a hit means changing the share too.
        k.clips = {{"ultimate", 1.0f, {{0.3f, "Skill2"}, {0.45f, "Skill2"}, {0.6f, "Skill2Push"}}},
                   {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
