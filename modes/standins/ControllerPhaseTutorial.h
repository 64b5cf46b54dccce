#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NPCController;

// Stands in for the tutorial opponent's phase component until the tutorial work replaces
// it: the opponent starts held still, and while shootForever is on it attacks without end.
class ControllerPhaseTutorial : public engine::Component {
public:
    static engine::Ref<ControllerPhaseTutorial> THIS;

    NPCController* npcController = nullptr;
    bool shootForever = false;

    void Awake() override;
    void Update() override;
};
