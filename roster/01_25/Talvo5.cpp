/*
 * Builds the one kit definition that the player and NPC classes share, and binds its events to
 * both. Clips drive the kit: each clip entry gives a time and an event name, and k.events turns
 * that name into a shot, a hit, a beam or a teleport step. A new event therefore needs the same
 * name in both tables.
 */
#include "roster/01_25/Talvo5.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player5Talvo, Talvo5Kit())
KIT_DEFINE_METHODS(Npc5Talvo, Talvo5Kit())

const KitDefinition& Talvo5Kit() {
    using namespace KitDefaults;
    // Built on the first call and kept for the life of the program, so the reference handed to the
    // fighters' constructors stays valid.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Talvo5";
        k.ultimateExit = {.hide = ChargeParticle::Ultimate};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // Its own order: the markers and the particle go before the sound, and the teleport
        // freezes the opponent instead of stopping it.
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::Never,
                        .start = {TeleStartStep::StopAura, TeleStartStep::HideArrow, TeleStartStep::HideParticle,
                                  TeleStartStep::Sound, TeleStartStep::FreezeOpponent, TeleStartStep::Blink},
                        .stop = {TeleStopStep::Sound, TeleStopStep::ZeroVelocity, TeleStopStep::Blink}}};
        // No guard is set, so these hits wait for no hit box. The other skill's clip calls three
        // of them, 3/13 of kOtherSkillDamage together, and the beam's own share is one more 1/13.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::OtherSkill,
                               .effect = {kHitKey},
                               .scatter = 0.4f,
                               .damage = {kOtherSkillDamage, 1.0f / 13},
                               .push = push};
        };
        // StartTele and StopTele both point at index 0 of k.teleports, so an entry put in front of
        // it would redirect them. Skill3's restoreMarkersFirst is the counterpart of the StopAura
        // and HideArrow steps.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Talvo5_Skill2"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1}}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Talvo5_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1.0f / 13},
                                     .restoreMarkersFirst = true}},
        };
        // The beam at 0.8 comes after StopTele at 0.7, so the teleport is over before the markers
        // return.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.4f,
                    {{0.05f, "StartTele"},
                     {0.35f, "DmgToTarget"},
                     {0.45f, "DmgToTarget"},
                     {0.55f, "DmgToTargetPush"},
                     {0.7f, "StopTele"},
                     {0.8f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
