#pragma once

#include <string>

#include "engine/core/MethodTable.h"
#include "engine/core/Routine.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "roster/kit/KitDefinition.h"
#include "roster/kit/KitState.h"

// A fighter whose skills are its kit definition, on either side: Base is PlayerController
// or NPCController. It overrides the fighter base's skill slots and charge hooks with the
// patterns, and answers the definition's clip events by name (EventTable). The named kit
// classes derive from it and only add their fields' names.
template <class Base>
class KitFighter : public Base, public KitState {
public:
    explicit KitFighter(const KitDefinition& definition);

    void OnAwake() override;
    void EnterInitUltimate() override;
    void ExitInitUltimate() override;
    void EnterInitOtherSkill() override;
    void ExitInitOtherSkill() override;
    void ExitUltimate() override;
    void ExitOtherSkill() override;
    void Skill1() override;
    void Skill2() override;
    void Skill3() override;

    // The charge routines and the teleport routines.
    engine::Routine IeTuLuc(float time);
    engine::Routine IeTuLucOther(float time);
    engine::Routine WaitStartTele();
    engine::Routine WaitStartTele2();

    // Runs the definition's event of this name; false when the kit has none.
    bool RunEvent(const std::string& eventName);

protected:
    // A named kit class's method table: every event of its definition, over its base's table.
    static engine::MethodTable EventTable(const KitDefinition& definition);

private:
    void Run(const KitEvent& event);
    engine::Routine TeleportRoutine(int teleport);
    // The definition's teleport strike of this number (0: StartTele, 1: StartTele2); null, logged, when none.
    const TeleportDef* Teleport(int teleport) const;
};

// In the source of a named kit class (declared with ENGINE_METHODS()):
//   KIT_DEFINE_METHODS(Player10Pemmo, Pemmo10Kit())
#define KIT_DEFINE_METHODS(Class, Definition)                                     \
    const ::engine::MethodTable& Class::StaticMethods() {                         \
        static const ::engine::MethodTable table = Class::EventTable(Definition); \
        return table;                                                             \
    }                                                                             \
    const ::engine::MethodTable& Class::Methods() const { return StaticMethods(); }

extern template class KitFighter<PlayerController>;
extern template class KitFighter<NPCController>;
