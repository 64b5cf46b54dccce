#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One fighter's bars on the fight screen: health with a red bar that catches up after the
// hits stop, energy with its value text and the full-energy effect, and the portrait. The
// fighters push every change; nothing here reads a fighter.
class InforBaseController : public engine::Component {
public:
    static constexpr float kRedBarDelay = 2.0f;
    static constexpr float kRedBarSlide = 0.2f;

    engine::Image* imgSliderHealth = nullptr;
    engine::Image* imgSliderRed = nullptr;
    engine::Image* imgSliderMana = nullptr;
    engine::Image* imgAvatarCharacter = nullptr;
    float maxHP = 0;
    float maxMp = 0;
    engine::Text* txtMana = nullptr;
    engine::GameObject* objEffectMana = nullptr;

    engine::Coroutine routineSubHp;
    bool isDoFillHp = false;

    void StatValue(float maxHp, float maxMana);
    void ChangeValueHP(float value);
    void ChangeValueMP(float value);
    void SetAvatar(const std::string& sprite);
    void OnDestroy() override;

protected:
    // Shown only on a change, so an effect already playing is not restarted.
    static void SetShown(engine::GameObject* object, bool shown);

private:
    engine::Routine IeSubHp();
    static float Fill(float value, float maximum, const char* bar);

    engine::WaitForSeconds waitSubHp{kRedBarDelay};
    engine::Tween redSlide_;  // the red bar's latest catch-up slide
    // The energy and maximum the energy text was last formatted from, and that text.
    float shownMana_ = 0;
    float shownMaxMp_ = 0;
    std::string shownManaText_;
    bool hasShownMana_ = false;
};
