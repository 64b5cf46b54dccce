/*
 * Supplies kit 59's data, the one method it adds to the shared kit behaviour, and its registry
 * entry. The ultimate runs wholly from the table: a teleport start, a guarded hit and a teleport
 * stop, timed by the clip. The other skill's event goes through Skill3 here, so that its sound
 * comes ahead of the burst described in the table.
 */
#include "roster/52_62/Kastor59.h"

#include "fight/FightServices.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitOwnMethods.h"

// The kit has a Skill3 event as well; naming the method here makes that event run the class's
// Skill3, without which the sound would be skipped.
KIT_DEFINE_METHODS_WITH(Player59Kastor, Kastor59Kit(), ::engine::Method("Skill3", &Player59Kastor::Skill3))
KIT_DEFINE_METHODS_WITH(Npc59Kastor, Kastor59Kit(), ::engine::Method("Skill3", &Npc59Kastor::Skill3))

template <class Base>
void Kastor59<Base>::Skill3() {
    FightServices::PlaySoundFX(audioSkill3);
    // The qualified call reaches the base version directly; an unqualified one would dispatch back
    // to this override and never end.
    KitFighter<Base>::Skill3();
}

// The header declares these two instantiations extern, so the member definitions other files link
// against come from here.
template class Kastor59<PlayerController>;
template class Kastor59<NPCController>;

const KitDefinition& Kastor59Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Kastor59";
        // The teleport, not the charge exit, hides the ultimate's particle.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        // The sole entry, so index 0 is the one valid value for the teleport references in the
        // events below.
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .distance = 2,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::Ultimate,
                                            .guard = RangeSlot::Skill2,
                                            .effect = {"Kastor_Skill2Effect"},
                                            .scatter = 0.3f,
                                            .damage = {kUltimateDamage, 1},
                                            .push = true}},
            {"StopTele", TeleportStopRef{0}},
            // Placed at the ultimate's charge particle (hidden or not), aimed from the ultimate's
            // emitter; the other skill's particle goes after it.
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Particle,
                                     .effect = {"Kastor_Skill3"},
                                     .origin = Origin::UltimateParticle,
                                     .damage = {kOtherSkillDamage, 1},
                                     .hideAfter = ChargeParticle::OtherSkill,
                                     .aimFrom = Origin::UltimateEmitter}},
        };
        // The teleport lands 2 short of the opponent: the box reaches it there.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {3.0f, 2.0f}, {1.7f, 0}}};
        k.clips = {{"ultimate", 1.0f, {{0.05f, "StartTele"}, {0.45f, "DmgToTargetPush"}, {0.8f, "StopTele"}}},
                   {"skill3", 0.9f, {{0.3f, "Skill3"}}}};
        return k;
    }();
    return kit;
}

// The kit function is handed over uncalled, and the sound name travels in the settings, apart from
// the kit definition.
KitEntry Kastor59Entry() {
    KitSettings settings;
    settings.audioSkill3 = "kastor59Skill3";
    return {Kastor59Kit, AddKitClass<Player59Kastor, Npc59Kastor>, settings};
}
