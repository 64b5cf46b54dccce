/*
 * Paints the player's skill buttons from readiness values that the caller has already worked out;
 * no cost is checked here. CheckSkillUI passes one snapshot on to the separate Check methods,
 * while a paid shot calls CheckShootUI directly to restart the cooldown strip as well.
 */
#include "fight/PlayerUIInfor.h"

#include "engine/core/Easing.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void PlayerUIInfor::CheckShootUI(bool isStartShoot, bool canShoot, const std::string& currentManaShoot) {
    Tint(imgSkillShoot, canShoot);
    if (txtManaShoot) txtManaShoot->text = currentManaShoot;
    if (!isStartShoot) return;
    if (!imgSliderShoot) {
        engine::Log::Error("PlayerUIInfor: the shot strip is not set");
        return;
    }
    // A strip still running from the previous shot would go on pulling the fill towards zero
    // beside the new one, so it is killed by id before the refill.
    engine::Tweens::Kill(kStartShootTween);
    imgSliderShoot->SetFillAmount(1);
    // Unscaled, like the shot counter's own reset, so both end together.
    engine::DOFillAmount(imgSliderShoot, 0, kShootStripSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetId(kStartShootTween);
}

void PlayerUIInfor::CheckDashUI(bool canDash) { Tint(imgDash, canDash); }

void PlayerUIInfor::CheckUltimateUI(bool canUltilmate) { Tint(imgSkillUltimate, canUltilmate); }

void PlayerUIInfor::CheckAnotherSkillUI(bool canAnotherSkill) { Tint(imgSkillAnother, canAnotherSkill); }

void PlayerUIInfor::CheckTranformerSkillUI(bool canTranformerSkill) {
    Tint(imgTranformer, canTranformerSkill);
    SetShown(objEffectMana, canTranformerSkill);
}

void PlayerUIInfor::CheckSkillUI(const SkillReadiness& readiness) {
    // False leaves a running strip alone: readiness is refreshed on energy changes, and those must
    // not restart the cooldown.
    CheckShootUI(false, readiness.canShoot, readiness.currentManaShoot);
    CheckDashUI(readiness.canDash);
    CheckUltimateUI(readiness.canUltilmate);
    CheckAnotherSkillUI(readiness.canAnotherSkill);
    CheckTranformerSkillUI(readiness.canTranformerSkill);
}

void PlayerUIInfor::DisableTranformBtn() {
    if (!cgChangeTranformButton) {
        engine::Log::Error("PlayerUIInfor: the transform button's group is not set");
        return;
    }
    // Alpha alone would leave an invisible button that still takes presses, so input is switched
    // off too.
    cgChangeTranformButton->alpha = 0;
    cgChangeTranformButton->interactable = false;
    cgChangeTranformButton->blocksRaycasts = false;
}

void PlayerUIInfor::TranformEffect() {
    if (skeletonTranform) skeletonTranform->gameObject->SetActive(true);
}

void PlayerUIInfor::Tint(engine::Image* button, bool usable) const {
    if (button) button->color = usable ? colorEnalbe : colorDisable;
}
