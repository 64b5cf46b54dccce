/*
 * Describes a teleport strike made of many small hits and a second skill split into two halves,
 * shared by the player and the NPC fighter. The ultimate's charge exit arms its box, contact sets
 * the Skill2 range flag, and both hit events are guarded by that flag. The clips decide when and
 * how often each event runs.
 */
#include "roster/26_51/Keshin28.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player28Keshin, Keshin28Kit())
KIT_DEFINE_METHODS(Npc28Keshin, Keshin28Kit())

const KitDefinition& Keshin28Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Keshin28";
        // The ultimate's particle goes here, before its clip starts the teleport, which is why the
        // teleport entry names none to hide.
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // The ultimate's clip plays it; it hides no charge particle.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent, TeleStartStep::Blink}}};
        // Both hit events differ just in effect and push, so their shared values live here. Each
        // landed hit deals one eleventh of the ultimate's damage, and eleven make up the whole.
        // The float in 1.0f / 11 matters: integer division would give 0.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = 0.4f,
                               .damage = {kUltimateDamage, 1.0f / 11},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Keshin28_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Keshin28_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3_1", ProjectileDef{.skill = SkillKind::OtherSkill,
                                       .kind = ProjectileKind::Shot,
                                       .effect = {"Keshin28_Skill3_1"},
                                       .origin = Origin::OtherSkillEmitter,
                                       .damage = {kOtherSkillDamage, 0.5f},
                                       .hideAfter = ChargeParticle::OtherSkill}},
            {"Skill3_2", ProjectileDef{.skill = SkillKind::OtherSkill,
                                       .kind = ProjectileKind::Particle,
                                       .effect = {"Keshin28_Skill3_2"},
                                       .origin = Origin::OtherSkillEmitter,
                                       .damage = {kOtherSkillDamage, 0.5f},
                                       .aimFrom = Origin::ShootPoint}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}}};
        // The number of ultimate hits comes from TeleportStrikeClip, so a change there also
        // changes the total damage unless the share above follows. The other skill's halves leave
        // at 0.3 and 0.5.
        k.clips = {TeleportStrikeClip("ultimate"), {"skill3", 0.9f, {{0.3f, "Skill3_1"}, {0.5f, "Skill3_2"}}}};
        return k;
    }();
    return kit;
}
