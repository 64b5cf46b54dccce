#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Stands in for the in-fight tutorial until the tutorial work replaces it: the guided part
// is skipped at once, so the fight goes on under normal rules. Calls are recorded.
class TutorialController : public engine::Component {
public:
    static engine::Ref<TutorialController> THIS;

    std::vector<std::string> calls;

    void Awake() override;
    void StartTutorial();
    // Hides the skip confirmation.
    void ClickNoSkip();
};
