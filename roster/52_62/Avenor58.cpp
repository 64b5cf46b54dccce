/*
 * Defines an ultimate that teleports and then strikes through a guarded range slot, and another
 * skill that fires one beam. The slot links three parts of the table: the charge exit arms it, its
 * box meets the opponent, and the hits name it as their guard. The beam has no guard, so the other
 * skill needs neither a box nor an arm entry.
 */
#include "roster/52_62/Avenor58.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player58Avenor, Avenor58Kit())
KIT_DEFINE_METHODS(Npc58Avenor, Avenor58Kit())

const KitDefinition& Avenor58Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Avenor58";
        k.ultimate.zoom = 1.3f;
        // The teleport, not the charge exit, hides the ultimate's particle.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Both hits carry a fifth of the ultimate's damage, so five landed hits give all of it, in
        // whatever mix of plain and pushing.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {"Avenor_Skill2Effect"},
                               .scatter = 0.3f,
                               .damage = {kUltimateDamage, 1.0f / 5},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Avenor_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill}},
        };
        // The slot must be the one that the hits guard on and that the box's trigger class is
        // declared with.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.4f, 2.0f}, {1.1f, 0}}};
        k.clips = {TeleportStrikeClip("ultimate"), {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
