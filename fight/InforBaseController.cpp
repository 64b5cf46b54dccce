#include "fight/InforBaseController.h"

#include "engine/core/Log.h"
#include "engine/core/SameBits.h"
#include "engine/i18n/TextFormat.h"
#include "engine/tween/UiTweens.h"

void InforBaseController::StatValue(float maxHp, float maxMana) {
    maxHP = maxHp;
    maxMp = maxMana;
}

void InforBaseController::ChangeValueHP(float value) {
    if (!imgSliderHealth || !imgSliderRed) {
        engine::Log::Error("InforBaseController: the health bars are not set on " + name());
        return;
    }
    imgSliderHealth->SetFillAmount(Fill(value, maxHP, "health"));
    if (routineSubHp) {
        if (isDoFillHp) {
            isDoFillHp = false;
            imgSliderRed->SetFillAmount(imgSliderHealth->fillAmount);
        }
        // A catch-up slide already under way is left to finish.
        StopCoroutine(routineSubHp);
    }
    routineSubHp = StartCoroutine(IeSubHp());
}

engine::Routine InforBaseController::IeSubHp() {
    co_await waitSubHp;
    isDoFillHp = true;
    // Only the pointer is held, so the completion fits in the callback itself.
    auto done = [this] { isDoFillHp = false; };
    redSlide_ = engine::DOFillAmount(imgSliderRed, imgSliderHealth->fillAmount, kRedBarSlide).SetUpdate(true);
    redSlide_.OnComplete(done);
}

void InforBaseController::OnDestroy() {
    // The slide lives on with its image; it must not call back into a destroyed bar.
    redSlide_.OnComplete(nullptr);
}

void InforBaseController::ChangeValueMP(float value) {
    if (!imgSliderMana || !txtMana) {
        engine::Log::Error("InforBaseController: the energy bar is not set on " + name());
        return;
    }
    imgSliderMana->SetFillAmount(Fill(value, maxMp, "energy"));
    // The fighters push their energy every frame; the text is formatted again only when
    // the numbers it is made from changed, or when something else wrote over it.
    const bool same = hasShownMana_ && engine::SameBits(value, shownMana_) && engine::SameBits(maxMp, shownMaxMp_) &&
                      txtMana->text == shownManaText_;
    if (!same) {
        shownManaText_ = engine::TextFormat::FormatComposite("{0:0}/{1:0}", value, maxMp);
        shownMana_ = value;
        shownMaxMp_ = maxMp;
        hasShownMana_ = true;
        txtMana->text = shownManaText_;
    }
    SetShown(objEffectMana, value >= maxMp);
}

void InforBaseController::SetAvatar(const std::string& sprite) {
    if (imgAvatarCharacter) imgAvatarCharacter->sprite = sprite;
}

void InforBaseController::SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

float InforBaseController::Fill(float value, float maximum, const char* bar) {
    if (maximum > 0) return value / maximum;
    engine::Log::Error(std::string("InforBaseController: the ") + bar + " maximum is not set; the bar shows empty");
    return 0;
}
