#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "roster/kit/KitDefinition.h"
#include "roster/kit/KitState.h"

namespace engine {
class AnimatorController;
}

// The parts a kit adds to its fighter's template: its hit boxes, each carrying its side's
// trigger class, and the fighter controller with the kit's release clips.
namespace KitTemplate {

// An inactive trigger box child of the root, on the side's attack layer (it meets only the
// other side's fighter).
engine::GameObject* AddHitBox(engine::GameObject& root, const HitBoxDef& box, bool playerSide);

// The shared controller at basePath with the definition's release clips.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& basePath,
                                                             const KitDefinition& definition);

template <class Trigger, class Kit>
void AddTrigger(Kit& kit) {
    engine::GameObject* box = kit.HitBox(Trigger::kSlot);
    if (!box) {
        engine::Log::Error("Fighter kit " + kit.definition().name + ": a trigger has no hit box to sit on");
        return;
    }
    box->template AddComponent<Trigger>()->player = &kit;
}

// Every hit box of the kit's definition on the root, with the trigger classes the kit
// class lists (Kit::Triggers, a std::tuple), each on the box of its flag.
template <class Kit>
void AddParts(engine::GameObject& root, Kit& kit) {
    for (const HitBoxDef& box : kit.definition().hitBoxes)
        kit.HitBox(box.slot) = AddHitBox(root, box, kit.playerSide());
    [&kit]<class... Triggers>(std::tuple<Triggers...>*) {
        (AddTrigger<Triggers>(kit), ...);
    }(static_cast<typename Kit::Triggers*>(nullptr));
    // A kit with template parts of its own (extra emitters) adds them here.
    if constexpr (requires { kit.AddOwnParts(root); }) kit.AddOwnParts(root);
}

}  // namespace KitTemplate
