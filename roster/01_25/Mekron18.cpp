/*
 * Defines a kit in which both skills teleport, and gives the ultimate's teleport an ending of its
 * own. The shared definition covers the other events, while StopTele is a template method that
 * runs the standard end and then moves the fighter again. The clips call start, hits or beam, and
 * stop by name, and the position of each teleport in the list is what ties those calls to it.
 */
#include "roster/01_25/Mekron18.h"

#include "engine/core/Transform.h"
#include "roster/01_25/Mekron16.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

// The gap left between the fighter and the saved target position after the second jump.
constexpr float kSecondJump = 1.0f;

}  // namespace

// The definition's events, and the ultimate's teleport end, which is the kit's own step.
#define MEKRON18_METHODS(Class)                                                                              \
    const ::engine::MethodTable& Class::StaticMethods() {                                                    \
        static const ::engine::MethodTable events = Class::EventTable(Mekron18Kit());                        \
        static const ::engine::MethodTable table(&events, {::engine::Method("StopTele", &Class::StopTele)}); \
        return table;                                                                                        \
    }                                                                                                        \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

// StopTele is left out of the definition's event list, so these tables are what let the clip's
// StopTele reach the method.
MEKRON18_METHODS(Player13Mekron18)
MEKRON18_METHODS(Npc13Mekron18)

template <class Base>
void Mekron18<Base>::StopTele() {
    // Entry 0 must stay the ultimate's teleport. Its stop list has no blink step, so nothing is
    // shown yet at the place the fighter is about to leave.
    KitPatterns::TeleportStop(*this, *this, this->definition().teleports[0]);
    engine::Transform* own = this->transform;
    // For example, with the fighter at x 2 and the saved target at x 5 on the same height, the
    // fighter lands at x 4.
    own->SetPosition(KitPatterns::ShortOf(this->savePosTarget, own->position(), kSecondJump));
    // The position is read again after the move, so the blink appears at the landing point and not
    // at the old one.
    KitPatterns::ShowPooled(KitDefaults::kBlinkKey, own->position());
}

// The header declares these instantiations extern, so this is where their code is produced;
// without them other files could fail to link. They must come after the body of StopTele.
template class Mekron18<PlayerController>;
template class Mekron18<NPCController>;

const KitDefinition& Mekron18Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Mekron18";
        k.ultimateExit = {.hide = ChargeParticle::Ultimate, .arm = {RangeSlot::Skill2}};
        // The second entry sets no .stop, so it ends with the default steps.
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill};
        // The first end's blink waits for the second jump (Mekron18::StopTele).
        k.teleports = {{.skill = SkillKind::Ultimate,
                        .hide = ChargeParticle::Ultimate,
                        .targetStop = TargetStop::IfHitting,
                        .start = MekronTeleportStart(),
                        .stop = {TeleStopStep::Sound, TeleStopStep::ShowAura, TeleStopStep::ShowArrow}},
                       {.skill = SkillKind::OtherSkill,
                        .hide = ChargeParticle::OtherSkill,
                        .targetStop = TargetStop::IfHitting,
                        .start = MekronTeleportStart()}};
        // One call is worth a fifth of kUltimateDamage; the clip's three calls make 3/5.
        auto hit = [](const char* key, bool push) {
            return HitEventDef{.skill = SkillKind::Ultimate,
                               .guard = RangeSlot::Skill2,
                               .effect = {key},
                               .scatter = 0.5f,
                               .damage = {kUltimateDamage, 1.0f / 5},
                               .push = push};
        };
        // StartTele uses teleport 0 and the pair ending in 2 uses teleport 1, so reordering the
        // list above would swap the skills' teleports.
        k.events = {
            {"Skill1", NormalShotStep{}},
            {"StartTele", TeleportStartRef{0}},
            {"DmgToTarget", hit("Mekron18_Skill2Effect1", false)},
            {"DmgToTargetPush", hit("Mekron18_Skill2Effect2", true)},
            {"StartTele2", TeleportStartRef{1}},
            {"StopTele2", TeleportStopRef{1}},
            {"Skill3", ProjectileDef{.skill = SkillKind::OtherSkill,
                                     .kind = ProjectileKind::Beam,
                                     .effect = {"Mekron18_Skill3"},
                                     .origin = Origin::OtherSkillEmitter,
                                     .damage = {kOtherSkillDamage, 1}}},
        };
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {2.2f, 2.0f}, {1.0f, 0}}};
        // In skill3 the teleport stops at 0.35 and the beam leaves at 0.45, so it starts from
        // where the fighter has landed.
        k.clips = {{"ultimate",
                    1.1f,
                    {{0.05f, "StartTele"},
                     {0.4f, "DmgToTarget"},
                     {0.5f, "DmgToTarget"},
                     {0.6f, "DmgToTargetPush"},
                     {0.8f, "StopTele"}}},
                   {"skill3", 1.0f, {{0.05f, "StartTele2"}, {0.35f, "StopTele2"}, {0.45f, "Skill3"}}}};
        return k;
    }();
    return kit;
}
