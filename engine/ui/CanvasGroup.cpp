/*
 * Answers how the groups around an object affect it, walking from the object to its root. Alpha
 * multiplies over the whole walk, while the two input questions stop at the first enabled group
 * that says no.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls visit with each enabled group from the object up to its root; stops when visit returns false.
template <class Visit>
void ForEachEnclosingGroup(const GameObject& object, Visit visit) {
    for (const GameObject* go = &object; go;
         go = go->transform->parent() ? go->transform->parent()->gameObject : nullptr) {
        for (CanvasGroup* group : go->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !visit(*group)) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha() const { return EffectiveAlphaOf(*gameObject); }

float CanvasGroup::EffectiveAlphaOf(const GameObject& object) {
    float product = 1;
    ForEachEnclosingGroup(object, [&](const CanvasGroup& group) {
        // Alphas of 0.5 and 0.4 give 0.2. A group set to 3 counts as 1, so it cannot make up for a
        // faded ancestor.
        product *= std::clamp(group.alpha, 0.0f, 1.0f);
        return true;
    });
    return product;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
    bool all = true;
    // The assignment is also the visitor's result, so the first false ends the walk and stays in
    // all.
    ForEachEnclosingGroup(object, [&](const CanvasGroup& group) { return all = group.interactable; });
    return all;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
    bool all = true;
    ForEachEnclosingGroup(object, [&](const CanvasGroup& group) { return all = group.blocksRaycasts; });
    return all;
}

}  // namespace engine
