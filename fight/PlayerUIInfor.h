#pragma once

#include <string>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fight/InforBaseController.h"
#include "fight/SkillReadiness.h"

// The player's half of the fight HUD: the shared bars, plus the skill buttons tinted by
// whether their action can be paid for, the next shot's cost with its cooldown strip and
// the transform button.
class PlayerUIInfor : public InforBaseController {
public:
    inline static const std::string kStartShootTween = "StartShoot";
    static constexpr float kShootStripSeconds = 3.0f;

    engine::Color colorDisable{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1};
    engine::Color colorEnalbe = engine::Color::white();
    engine::Image* imgSkillShoot = nullptr;
    engine::Image* imgSkillUltimate = nullptr;
    engine::Image* imgSkillAnother = nullptr;
    engine::Image* imgTranformer = nullptr;
    engine::Image* imgDash = nullptr;
    engine::CanvasGroup* cgChangeTranformButton = nullptr;
    engine::SkeletonGraphic* skeletonTranform = nullptr;
    engine::Image* imgSliderShoot = nullptr;
    engine::Text* txtManaShoot = nullptr;

    // isStartShoot: a shot was just paid, so the cooldown strip starts again from full.
    void CheckShootUI(bool isStartShoot, bool canShoot, const std::string& currentManaShoot);
    void CheckDashUI(bool canDash);
    void CheckUltimateUI(bool canUltilmate);
    void CheckAnotherSkillUI(bool canAnotherSkill);
    void CheckTranformerSkillUI(bool canTranformerSkill);
    void CheckSkillUI(const SkillReadiness& readiness);
    void DisableTranformBtn();
    void TranformEffect();

private:
    void Tint(engine::Image* button, bool usable) const;
};
