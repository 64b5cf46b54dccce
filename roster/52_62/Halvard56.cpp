#include "roster/52_62/Halvard56.h"

#include <variant>

#include "fight/FightServices.h"
#include "roster/kit/KitDefaults.h"
#include "roster/kit/KitPatterns.h"

namespace {

const std::string kDash = "DashEffect";

}  // namespace

// The definition's events, with the dash's template sound ahead of its steps.
#define HALVARD56_METHODS(Class)                                                                          \
    const ::engine::MethodTable& Class::StaticMethods() {                                                 \
        static const ::engine::MethodTable events = Class::EventTable(Halvard56Kit());                    \
        static const ::engine::MethodTable table(&events, {::engine::Method(kDash, &Class::DashEffect)}); \
        return table;                                                                                     \
    }                                                                                                     \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

HALVARD56_METHODS(Player56Halvard)
HALVARD56_METHODS(Npc56Halvard)

template <class Base>
void Halvard56<Base>::DashEffect() {
    if (!audioSkill2.empty()) FightServices::PlaySoundFX(audioSkill2);
    KitPatterns::Dash(*this, *this, std::get<DashDef>(Halvard56Kit().FindEvent(kDash)->step));
}

template class Halvard56<PlayerController>;
template class Halvard56<NPCController>;

const KitDefinition& Halvard56Kit() {
    using namespace KitDefaults;
    static const KitDefinition kit = [] {
        KitDefinition k;
        k.name = "Halvard56";
        // The other skill's box (HalvardSkill3's) is shown by its charge exit and put away when
        // its state ends; its trigger leaves it on, so every entry lands a hit.
        k.ultimateExit = {.arm = {RangeSlot::Skill2}};
        k.otherSkillExit = {.hide = ChargeParticle::OtherSkill, .arm = {RangeSlot::Skill3}};
        k.events = {
            {"Skill1", NormalShotStep{}},
            // Through the opponent to 5 beyond it; it neither stops nor freezes the opponent.
            {kDash, DashDef{.skill = SkillKind::Ultimate,
                            .distance = 5,
                            .pastTarget = true,
                            .duration = 0.5f,
                            .ease = engine::Ease::InSine,
                            .targetStop = TargetStop::Never,
                            .hide = ChargeParticle::Ultimate,
                            .steps = {DashStep::HideParticle, DashStep::Move}}},
            // Landed by the boxes' triggers, with no range flag.
            {"TakeDmgSkill2", HitEventDef{.skill = SkillKind::Ultimate,
                                          .effect = {"Halvard_Skill2Effect"},
                                          .damage = {kUltimateDamage, 1},
                                          .push = true}},
            {"TakeDmgSkill3", HitEventDef{.skill = SkillKind::OtherSkill,
                                          .effect = {"Halvard_Skill3Effect"},
                                          .damage = {kOtherSkillDamage, 0.5f},
                                          .knockBack = true}},
        };
        // The ultimate's box goes with the fighter through the opponent; the other skill's
        // reaches round the fighter while it stands.
        k.hitBoxes = {{RangeSlot::Skill2, "BoxSkill2", {1.6f, 2.0f}, {0.6f, 0}},
                      {RangeSlot::Skill3, "BoxSkill3", {4.0f, 2.6f}, {1.0f, 0}}};
        // No event in the other skill's clip: its hits come from its box.
        k.clips = {{"ultimate", 0.9f, {{0.1f, kDash}}}, {"skill3", 1.0f, {}}};
        return k;
    }();
    return kit;
}
