/*
 * Combines a data table with one step written in code. The ultimate is a single shot; the other
 * skill teleports, lands two guarded hits and then leaves a standing shot, each of the three
 * dealing a third of the damage. The table covers everything but that last shot, which the Skill3
 * override fires from a definition of its own. The clip still sets its time, after the pushing hit
 * and before the teleport stops.
 */
#include "roster/52_62/Brannoc54.h"

#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

KIT_DEFINE_METHODS(Player54Brannoc, Brannoc54Kit())
KIT_DEFINE_METHODS(Npc54Brannoc, Brannoc54Kit())

namespace {

// Used for the shot's effect and again in ownStepKeys, so the two can't drift apart.
const std::string kStandingShotKey = "Brannoc_Skill3";

}  // namespace

// The skill3 clip fires Skill3 at 0.7, but the event table has no such key; the step is this
// override.
template <class Base>
void Brannoc54<Base>::Skill3() {
    // This must come before the shot. The pushing hit at 0.55 may have the opponent sliding, and a
    // standing shot does not follow, so the opponent could slide away from it.
    KitPatterns::StopOpponent(*this, TargetStop::IfHitting);
    KitPatterns::Projectile(*this, *this, Brannoc54Shot());
}

// The header declares these instantiations extern, so other files link to the ones made here. They
// have to stay below Skill3, as an explicit instantiation covers the members already defined at
// that point.
template class Brannoc54<PlayerController>;
template class Brannoc54<NPCController>;

const ProjectileDef& Brannoc54Shot() {
    using namespace KitDefaults;
    // Fired with no direction: it keeps its place on the opponent and its rotation 0.
    static const ProjectileDef shot{.skill = SkillKind::OtherSkill,
                                    .kind = ProjectileKind::Shot,
                                    .effect = {kStandingShotKey},
                                    .origin = Origin::Target,
                                    .standing = true,
                                    .damage = {kOtherSkillDamage, 1.0f / 3}};
    return shot;
}

const KitDefinition& Brannoc54Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Brannoc54";
        k.ultimate.zoom = 1.2f;
        k.otherSkill = {.zoom = 0.8f, .ownFreeze = false};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.teleports = {{.skill = SkillKind::OtherSkill,
                        .distance = 1,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = FreezingTeleportStart()}};
        // The standing shot writes the same third separately; the shares add up to 3 x 1/3, so
        // change them together.
        const DamageShare third{kOtherSkillDamage, 1.0f / 3};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Its push is the template's.
            {"Skill2", ProjectileDef{.skill = SkillKind::Ultimate,
                                     .kind = ProjectileKind::Shot,
                                     .effect = {"Brannoc_Skill2"},
                                     .origin = Origin::Fighter,
                                     .damage = {kUltimateDamage, 1},
                                     .hideAfter = ChargeParticle::Ultimate,
                                     .aimFrom = Origin::UltimateEmitter}},
            {"StartTele", TeleportStartRef{0}},
            // On the opponent, turned along the line from the other skill's emitter.
            {"DmgToTarget", HitEventDef{.skill = SkillKind::OtherSkill,
                                        .guard = RangeSlot::Skill3,
                                        .effect = {"Brannoc_Skill3_1Effect"},
                                        .scatter = std::nullopt,
                                        .damage = third,
                                        .turnFrom = Origin::OtherSkillEmitter}},
            {"DmgToTargetPush", HitEventDef{.skill = SkillKind::OtherSkill,
                                            .guard = RangeSlot::Skill3,
                                            .effect = {"Brannoc_Skill3_2Effect"},
                                            .scatter = 0.3f,
                                            .damage = third,
                                            .push = true}},
            {"StopTele", TeleportStopRef{0}},
        };
        // The table's events don't mention this effect, so its key is listed by hand.
        k.ownStepKeys = {kStandingShotKey};
        // It reaches the opponent from where the teleport lands, 1 short of it.
        k.hitBoxes = {{RangeSlot::Skill3, "BoxSkill3", {2.2f, 2.0f}, {1.0f, 0}}};
        // Both hits and the shot fall between StartTele at 0.05 and StopTele at 0.9, while the
        // fighter is still in its strike.
        k.clips = {{"ultimate", 0.8f, {{0.3f, "Skill2"}}},
                   {"skill3",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.55f, "DmgToTargetPush"},
                     {0.7f, "Skill3"},
                     {0.9f, "StopTele"}}}};
        return k;
    }();
    return kit;
}
