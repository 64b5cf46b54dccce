/*
 * Counts hits in a row and shows the count until kComboWindow seconds pass without another.
 * ShowCombo raises or restarts the count according to isValidCombo, and the coroutine it starts
 * closes that window and fades the counter out.
 */
#include "fight/NpcUIInfor.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

void NpcUIInfor::ShowCombo() {
    if (!cgCombo || !txtCombo) {
        engine::Log::Error("NpcUIInfor: the hit counter is not set");
        return;
    }
    // The counter's fades and pops follow the game's time scale.
    if (isValidCombo) {
        ++indexCombo;
        txtCombo->text = std::to_string(indexCombo);
        txtCombo->transform->SetLocalScale(startScale);
        if (cgCombo->alpha == 0) engine::DOFade(cgCombo, 1, 0.1f);
        engine::DOScale(txtCombo->transform, 1.0f, 0.1f);
        // The earlier window must be stopped before a new one starts; otherwise its timer would
        // end the count 3 seconds after the older hit.
        StopCoroutine(corountineCheckValidCombo);
    } else {
        indexCombo = 1;
        txtCombo->text = std::to_string(indexCombo);
        engine::DOFade(cgCombo, 1, 0.2f);
    }
    corountineCheckValidCombo = StartCoroutine(IeCheckValidCombo());
}

engine::Routine NpcUIInfor::IeCheckValidCombo() {
    isValidCombo = true;
    co_await waitTime;
    isValidCombo = false;
    engine::DOFade(cgCombo, 0, 0.2f);
}

void NpcUIInfor::TranformEffect() {
    if (skeletonTranform) skeletonTranform->gameObject->SetActive(true);
}
