/*
 * Builds the one kit definition that the player's and the computer's test fighters share. Clips
 * call events by name at set times, and each event leads to a shot, a hit, a dash, a projectile or
 * a teleport strike. Teleport events point into the list of strikes by index, and the hits name
 * the range slot that the hit box fills. These names, indexes and slots must therefore agree
 * across the lists below.
 */
#include "tests/roster/DefaultsKit.h"

KIT_DEFINE_METHODS(PlayerDefaultsKit, DefaultsKit())
KIT_DEFINE_METHODS(NpcDefaultsKit, DefaultsKit())

// Every value the definition types start from is left as it is; only what a kit must name
// (keys, shares, the boxes, the clips) is given, and the opponent's freeze, which the
// library leaves to each kit.
const KitDefinition& DefaultsKit() {
    // Built once at the first call and then kept for the rest of the program, so the returned
    // reference stays valid for every fighter made from it.
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "TestDefaults";
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        TeleportDef teleport{.skill = SkillKind::Ultimate, .hide = ChargeParticle::Both};
        // The freeze goes in just before the last default step: A, B, C becomes A, B, freeze, C.
        // The default list must not be empty, or end() - 1 would point outside it.
        teleport.start.insert(teleport.start.end() - 1, TeleStartStep::FreezeOpponent);
        // A second strike, called only by name, to tell the second pair's events from the first's.
        k.teleports = {teleport, {.skill = SkillKind::Ultimate, .distance = DefaultsClip::kSecondTeleportDistance}};
        // Each strike carries 1/11 of the ultimate's damage. The clip below lands three of them,
        // 3/11 in all, so a test must not expect the full figure from one ultimate.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .damage = {KitDefaults::kUltimateDamage, 1.0f / 11},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Tamrel_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Tamrel_Skill2Effect2", true)},
            {"StopTele", TeleportStopRef{0}},
            {"StartTele2", TeleportStartRef{1}},
            {"StopTele2", TeleportStopRef{1}},
            {"DashSkill", DashDef{.skill = SkillKind::OtherSkill,
                                  .duration = 0.3f,
                                  .hide = ChargeParticle::OtherSkill,
                                  .steps = {DashStep::HideParticle, DashStep::TargetStop, DashStep::Move}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {kTestBurstKey},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {KitDefaults::kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate}},
        };
        // The hits above are guarded by this same slot, so the box decides whether the opponent is
        // within their reach.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.2f, 0}}};
        using namespace DefaultsClip;
        // Times rise within each clip and stay below its length. The dash starts at 0.1 and lasts
        // 0.3, so it is over by 0.4, before the burst at 0.6. StartTele2 and StopTele2 appear in
        // no clip and run only when a test calls them by name.
        k.clips = {{"ultimate",
                    kUltimateLength,
                    {{kStartTele, "StartTele"},
                     {kFirstHit, "DmgToTarget"},
                     {kSecondHit, "DmgToTarget"},
                     {kPushHit, "DmgToTargetPush"},
                     {kStopTele, "StopTele"}}},
                   {"skill3", kOtherSkillLength, {{kDash, "DashSkill"}, {kBurst, "Skill3"}}}};
        return k;
    }();
    return kit;
}
