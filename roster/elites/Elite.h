#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fight/NPCController.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitRegistry.h"

// A campaign elite: a computer opponent of the story campaign with the normal shot and one
// ultimate, and no other skill. It has no player side.
class Elite : public KitFighter<NPCController> {
public:
    explicit Elite(const KitDefinition& definition) : KitFighter(definition) {}

    // The computer's request of the other skill asks this first, so the skill never starts
    // and is never paid for, and a decision that draws it draws again.
    bool CanAnotherSkill() override { return false; }
};

// The builder of an elite's class and parts, on the computer's side whatever it is asked.
template <class EliteClass>
BaseController* AddEliteClass(engine::GameObject& root, bool isPlayer, const KitSettings& settings) {
    if (isPlayer) {
        engine::Log::Error("Campaign elite on \"" + root.name +
                           "\": an elite fights only on the computer's side; its computer class is used");
    }
    return AddKitClass<EliteClass, EliteClass>(root, false, settings);
}
