#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class NPCController;

// The tutorial opponent's phase: it starts held still for the guided steps, and while
// shootForever is on (the block step) it attacks without end.
class ControllerPhaseTutorial : public engine::Component {
public:
    static engine::Ref<ControllerPhaseTutorial> THIS;

    NPCController* npcController = nullptr;
    bool shootForever = false;

    void Awake() override;
    void Update() override;
};
