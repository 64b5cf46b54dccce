/*
 * Defines kit 18 once for its player and NPC classes, and makes registry entries that differ in
 * the ultimate's hit effect. The ultimate's charge exit arms slot Skill2, the teleport closes in,
 * guarded hits follow and a beam ends it. The hit effect is left open in the definition as a
 * choice, which a fighter fills from its entry's settings, so two ids can share one kit.
 */
#include "roster/01_25/Sevrin18.h"

#include "roster/kit/KitDefaults.h"

KIT_DEFINE_METHODS(Player18Sevrin, Sevrin18Kit())
KIT_DEFINE_METHODS(Npc18Sevrin, Sevrin18Kit())

const KitDefinition& Sevrin18Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Sevrin18";
        k.ultimate.ownFreeze = false;
        // Nothing is hidden at this exit: the ultimate's particle stays up until the teleport's
        // HideParticle step. The other skill has no teleport, so its own exit hides its particle
        // and its shot needs no hideAfter.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // Its own start: the opponent frozen again (the charge exit has let it go) before the
        // ultimate's particle goes.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 1.5f,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = {TeleStartStep::Sound, TeleStartStep::StopAura, TeleStartStep::HideArrow,
                                  TeleStartStep::TargetStop, TeleStartStep::FreezeOpponent, TeleStartStep::HideParticle,
                                  TeleStartStep::Blink}}};
        // The guard is the slot armed at the ultimate's exit and joined to the box below; with
        // another slot here, the box's contact would no longer let these hits land.
        auto hit = [](bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {.choice = EffectChoice::Skill2FX},
                               .scatter = 0.5f,
                               .damage = {kUltimateDamage, 1.0f / 6},
                               .push = push};
        };
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit(false)},
            {"DmgToTargetPush", hit(true)},
            {"StopTele", TeleportStopRef{0}},
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Sevrin_SkillOrvane"},
                                     .origin = Origin::UltimateEmitter,
                                     .damage = {kUltimateDamage, 1.0f / 6}}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Sevrin_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.6f, 2.0f}, {1.2f, 0}}};
        // Three plain hits and a push at one sixth each give 4/6 of the ultimate's damage when
        // they land. The beam brings a sixth of its own at 0.95, after StopTele at 0.85, and is
        // not guarded by the box.
        k.clips = {{"ultimate",
                    1.3f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.5f, "DmgToTarget"},
                     {0.6f, "DmgToTarget"},
                     {0.7f, "DmgToTargetPush"},
                     {0.85f, "StopTele"},
                     {0.95f, "Skill2"}}},
                   {"skill3", 0.8f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}

// The kit function is passed on, not called, so making an entry does not build the definition.
// Settings other than skill2FX keep their defaults. Id 27, for example, comes here with
// Sevrin18_Skill2Effect and id 28 with Sevrin19_Skill2Effect.
KitEntry Sevrin18Entry(EffectEnum hitEffect) {
    KitSettings settings;
    settings.skill2FX = hitEffect;
    return {Sevrin18Kit, AddKitClass<Player18Sevrin, Npc18Sevrin>, settings};
}
