/*
 * Builds the one definition that the player and NPC forms of this kit share, and generates their
 * method tables from it. Clips name events by string at set times, and each name leads to an entry
 * in the event list that says what happens. The ultimate needs no range check, while the other
 * skill's pushing hit depends on a hit box, so its slot has to agree in several places.
 */
#include "roster/01_25/Bolgar17.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player17Bolgar, Bolgar17Kit())
KIT_DEFINE_METHODS(Npc17Bolgar, Bolgar17Kit())

const KitDefinition& Bolgar17Kit() {
    using namespace KitDefaults;
    // Built on the first call and kept for the life of the program, so every fighter of this kit
    // reads the same constant object.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Bolgar17";
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkill.ownFreeze = false;
        // The armed slot, the guard of DmgToTargetPush, the hit box below and the trigger classes
        // in the header all name Skill3; change one and the others must follow.
        k.otherSkillExit = {.arm = {RangeSlot::Skill3}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // The whole ultimate in one pushing hit, wherever the opponent stands.
            {"Skill2", HitEventDef{.skill = SkillKind::Ultimate,
                                   .effect = {"Bolgar_Skill2Effect"},
                                   .scatter = std::nullopt,
                                   .damage = {kUltimateDamage, 1},
                                   .push = true}},
            // Its own order: the particle goes after the opponent's movement is zeroed.
            {"DashSkill", DashDef{.skill = SkillKind::OtherSkill,
                                  .distance = 1,
                                  .duration = 0.2f,
                                  .targetStop = TargetStop::IfHitting,
                                  .hide = ChargeParticle::OtherSkill,
                                  .sound = kTeleportSound,
                                  .steps = {DashStep::TargetStop, DashStep::Sound, DashStep::ZeroTargetVelocity,
                                            DashStep::HideParticle, DashStep::Move}}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::OtherSkill,
                                            .guard = RangeSlot::Skill3,
                                            .effect = {kHitKey},
                                            .scatter = std::nullopt,
                                            .damage = {kOtherSkillDamage, 0.5f},
                                            .push = true}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Bolgar_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 0.5f}}},
        };
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.0f, 2.0f}, {0.9f, 0}}};
        // The dash starts at 0.05 and takes 0.2, so at normal speed it is over by 0.25, before the
        // push at 0.4 and the beam at 0.55. Push and beam carry half of kOtherSkillDamage each,
        // together one full share.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3", 1.1f, {{0.05f, "DashSkill"}, {0.4f, "DmgToTargetPush"}, {0.55f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
