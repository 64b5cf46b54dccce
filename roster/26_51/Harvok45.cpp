/*
 * Pairs a two-shot ultimate with a teleport strike that has a single heavy hit. The ultimate's
 * shots need no slot or box; the strike's hit is guarded by the Skill3 slot, which is armed when
 * the other skill's charge ends.
 */
#include "roster/26_51/Harvok45.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player45Harvok, Harvok45Kit())
KIT_DEFINE_METHODS(Npc45Harvok, Harvok45Kit())

const KitDefinition& Harvok45Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Harvok45";
        k.ultimate.ownFreeze = false;
        k.otherSkill.zoom = 0.8f;
        // The particle is hidden before either shot is fired, so neither shot needs a hideAfter.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        // Nothing is hidden here because the teleport puts this particle away.
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        // The distance of 3.5 must stay within BoxSkill3: taken as width and centre offset, the
        // box spans 2.1 - 2.2 = -0.1 to 2.1 + 2.2 = 4.3.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 3.5f,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // Both shots take the same key from the hidden particle's place, set anew to push or not.
        auto shot = [](bool push) {
            return ProjectileDef{.skill = SkillKind::Ultimate,
                                 .kind = ProjectileKind::Shot,
                                 .effect = {"Harvok_Skill2"},
                                 .origin = Origin::UltimateParticle,
                                 .damage = {kUltimateDamage, 1.0f / 7},
                                 .push = push};
        };
        // The two shots carry 1/7 each, 2/7 of kUltimateDamage together, while the strike's one
        // hit carries the whole kOtherSkillDamage.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", shot(false)},
            {"Skill2_1", shot(true)},
            {"StartTele", TeleportStartRef{0}},
            // Turned along the line from the ultimate's emitter, though the other skill's.
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::OtherSkill,
                                            .guard = RangeSlot::Skill3,
                                            .effect = {"Harvok_Skill3Effect"},
                                            .scatter = std::nullopt,
                                            .damage = {kOtherSkillDamage, 1},
                                            .push = true,
                                            .turnFrom = Origin::UltimateEmitter}},
            {"StopTele", TeleportStopRef{0}},
        };
        // It reaches the opponent from where the teleport lands, 3.5 short of it.
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {4.4f, 2.0f}, {2.1f, 0}}};
        // Skill2_1 follows Skill2 so that the push comes with the last shot. The strike's hit at
        // 0.5 lies between the teleport's start and stop.
        k.clips = {{"ultimate", 0.9f, {{0.3f, "Skill2"}, {0.45f, "Skill2_1"}}},
                   {"skill3", 1.1f, {{0.05f, "StartTele"}, {0.5f, "DmgToTargetPush"}, {0.8f, "StopTele"}}}};
        return k;
    }();
    return kit;
}
