/*
 * Connects the fighter base's state hooks and the kit's named events to the shared skill patterns,
 * with the kit definition supplying the data. Each hook calls Base first and then a pattern, and
 * the two charge entries also start a timed routine. Events arrive through the method table or
 * through Skill1 to Skill3, and both ways end in Run, which picks the pattern by the type of the
 * event's step. Patterns take the same object twice, once as the fighter and once as the kit
 * state.
 */
#include "roster/kit/KitFighter.h"

#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "roster/kit/KitPatterns.h"

namespace {

// Built once, because RunEvent takes a std::string and a literal would make a temporary at each
// call.
const std::string kSkill1 = "Skill1";
const std::string kSkill2 = "Skill2";
const std::string kSkill3 = "Skill3";

}  // namespace

// The flag is true for PlayerController itself, as std::is_base_of counts a class as its own base.
template <class Base>
KitFighter<Base>::KitFighter(const KitDefinition& definition)
    : KitState(definition, std::is_base_of_v<PlayerController, Base>) {}

// What the skills and their events will read is made now (the class's method table
// included), so that no step of a fight builds a table, a text or a clip.
template <class Base>
void KitFighter<Base>::OnAwake() {
    Base::OnAwake();
    // The result is dropped on purpose: with KIT_DEFINE_METHODS the first call is what builds the
    // static table.
    this->Methods();
    PrepareTemplateValues();
}

template <class Base>
void KitFighter<Base>::EnterInitUltimate() {
    Base::EnterInitUltimate();
    KitPatterns::EnterCharge(*this, *this, SkillKind::Ultimate, definition().ultimate);
    // Started after EnterCharge, which sets the animator parameter to 0; the routine sets it to 2
    // when chargeTime has passed.
    this->StartCoroutine(IeTuLuc(definition().ultimate.chargeTime));
}

template <class Base>
void KitFighter<Base>::ExitInitUltimate() {
    Base::ExitInitUltimate();
    KitPatterns::ExitCharge(*this, *this, SkillKind::Ultimate, definition().ultimateExit);
}

template <class Base>
void KitFighter<Base>::EnterInitOtherSkill() {
    Base::EnterInitOtherSkill();
    KitPatterns::EnterCharge(*this, *this, SkillKind::OtherSkill, definition().otherSkill);
    this->StartCoroutine(IeTuLucOther(definition().otherSkill.chargeTime));
}

template <class Base>
void KitFighter<Base>::ExitInitOtherSkill() {
    Base::ExitInitOtherSkill();
    KitPatterns::ExitCharge(*this, *this, SkillKind::OtherSkill, definition().otherSkillExit);
}

template <class Base>
void KitFighter<Base>::ExitUltimate() {
    Base::ExitUltimate();
    KitPatterns::EndSkillState(*this, *this, SkillKind::Ultimate);
}

template <class Base>
void KitFighter<Base>::ExitOtherSkill() {
    Base::ExitOtherSkill();
    KitPatterns::EndSkillState(*this, *this, SkillKind::OtherSkill);
}

template <class Base>
void KitFighter<Base>::Skill1() {
    RunEvent(kSkill1);
}

template <class Base>
void KitFighter<Base>::Skill2() {
    RunEvent(kSkill2);
}

template <class Base>
void KitFighter<Base>::Skill3() {
    RunEvent(kSkill3);
}

template <class Base>
engine::Routine KitFighter<Base>::IeTuLuc(float time) {
    return KitPatterns::ChargeRoutine(*this, SkillKind::Ultimate, time);
}

template <class Base>
engine::Routine KitFighter<Base>::IeTuLucOther(float time) {
    return KitPatterns::ChargeRoutine(*this, SkillKind::OtherSkill, time);
}

template <class Base>
engine::Routine KitFighter<Base>::WaitStartTele() {
    return TeleportRoutine(0);
}

template <class Base>
engine::Routine KitFighter<Base>::WaitStartTele2() {
    return TeleportRoutine(1);
}

template <class Base>
engine::Routine KitFighter<Base>::TeleportRoutine(int teleport) {
    // The strike is handed on by reference and read again after the routine's wait, so the
    // definition must outlive the running routine. An unknown number gives an empty routine.
    if (const TeleportDef* strike = Teleport(teleport)) return KitPatterns::Teleport(*this, *this, *strike);
    return {};
}

template <class Base>
const TeleportDef* KitFighter<Base>::Teleport(int teleport) const {
    const auto& teleports = definition().teleports;
    if (teleport >= 0 && teleport < static_cast<int>(teleports.size()))
        return &teleports[static_cast<size_t>(teleport)];
    // Numbers count from 0 in code and from 1 in the log: asking a kit with one strike for number
    // 1 reports strike 2.
    engine::Log::Error("Fighter kit " + definition().name + ": no teleport strike " + std::to_string(teleport + 1) +
                       "; the event is skipped");
    return nullptr;
}

template <class Base>
bool KitFighter<Base>::RunEvent(const std::string& eventName) {
    const KitEvent* event = definition().FindEvent(eventName);
    if (event) Run(*event);
    return event != nullptr;
}

template <class Base>
void KitFighter<Base>::Run(const KitEvent& event) {
    // One overload per step type: a type added to the step variant needs its own here, or
    // std::visit does not compile.
    struct Visitor {
        KitFighter& fighter;
        void operator()(const NormalShotStep&) const { KitPatterns::NormalShot(fighter, fighter); }
        void operator()(const HitEventDef& hit) const { KitPatterns::HitEvent(fighter, fighter, hit); }
        void operator()(const ProjectileDef& projectile) const {
            KitPatterns::Projectile(fighter, fighter, projectile);
        }
        void operator()(const TeleportStartRef& start) const {
            fighter.StartCoroutine(start.teleport == 0 ? fighter.WaitStartTele() : fighter.WaitStartTele2());
        }
        void operator()(const TeleportStopRef& stop) const {
            if (const TeleportDef* strike = fighter.Teleport(stop.teleport)) {
                KitPatterns::TeleportStop(fighter, fighter, *strike);
            }
        }
        void operator()(const DashDef& dash) const { KitPatterns::Dash(fighter, fighter, dash); }
    };
    std::visit(Visitor{*this}, event.step);
}

template <class Base>
engine::MethodTable KitFighter<Base>::EventTable(const KitDefinition& definition) {
    std::vector<engine::MethodTable::Entry> entries;
    for (const KitEvent& event : definition.events) {
        // The handler keeps a pointer into the definition, not a copy, so the definition must keep
        // its events in place for as long as the table lives, and KIT_DEFINE_METHODS makes that
        // table static.
        const KitEvent* bound = &event;
        entries.push_back({event.name, [bound](engine::Component& component, const engine::MethodArg&) {
                               static_cast<KitFighter&>(component).Run(*bound);
                           }});
    }
    return engine::MethodTable::FromList(&Base::StaticMethods(), entries);
}

// The member bodies are visible only here and the header declares these two instantiations extern,
// so another Base needs a line in both places.
template class KitFighter<PlayerController>;
template class KitFighter<NPCController>;
