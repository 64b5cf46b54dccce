#pragma once

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "fight/InforBaseController.h"

// The opponent's half of the fight HUD: the shared bars, plus the counter of hits taken in
// a row and the opponent's transformation animation.
class NpcUIInfor : public InforBaseController {
public:
    static constexpr float kComboWindow = 3.0f;

    engine::CanvasGroup* cgCombo = nullptr;
    engine::Text* txtCombo = nullptr;
    bool isValidCombo = false;
    int indexCombo = 0;
    engine::Coroutine corountineCheckValidCombo;
    engine::Vector3 startScale{0.7f, 0.7f, 1};
    engine::SkeletonGraphic* skeletonTranform = nullptr;

    void ShowCombo();
    void TranformEffect();

private:
    engine::Routine IeCheckValidCombo();

    engine::WaitForSeconds waitTime{kComboWindow};
};
