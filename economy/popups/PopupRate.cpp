/*
 * Runs the rating prompt from opening to answer. OpenPanel shows the group with the rate button
 * disabled, StarClick accepts a single choice and enables the button, and RateUs opens a link that
 * depends on that choice. ClosePanel puts the stars back and releases the choice for the next
 * round. isGreateUser and canClickStar carry the state between these calls, the second being true
 * once clicks are blocked.
 */
#include "economy/popups/PopupRate.h"

#include "economy/currency/UrlEscape.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void StoreRated() {
    engine::PlayerPrefs::SetInt(PopupRate::kRateUs, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace

void PopupRate::Awake() { cgThis = gameObject->GetComponent<engine::CanvasGroup>(); }

void PopupRate::OpenPanel() {
    if (cgThis) cgThis->SetShown(true);
    if (txtInfor) txtInfor->SetTerm("RATEGOOD");
    SetRateButton(false);
    // A pulse that is still alive, running or paused by StarClick, is resumed; creating another
    // would leave two endless tweens scaling the same star.
    if (dotStarPulse_.IsActive()) {
        dotStarPulse_.Play();
    } else if (dotStar) {
        dotStarPulse_ = engine::DOScale(dotStar, 1.2f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
    }
}

void PopupRate::StarClick(int idStar) {
    if (canClickStar) return;
    if (idStar < 0 || idStar >= kStars) {
        engine::Log::Error("Rating popup: no star " + std::to_string(idStar));
        return;
    }
    canClickStar = true;
    if (idStar == kStars - 1) {
        isGreateUser = true;
        // Pausing can stop the star anywhere between scale 1 and 1.2, so its scale is reset
        // afterwards.
        dotStarPulse_.Pause();
        if (dotStar) dotStar->SetLocalScale(engine::Vector3::one());
    } else {
        isGreateUser = false;
        // A low rating is stored as soon as it is picked, even if the mail is never opened; five
        // stars are stored only in RateUs.
        StoreRated();
        if (txtInfor) txtInfor->SetTerm("RATEBAD");
    }
    for (int star = 0; star <= idStar && star < static_cast<int>(imgStar.size()); ++star) {
        if (imgStar[star]) imgStar[star]->sprite = sprStarOn;
    }
    SetRateButton(true);
}

void PopupRate::RateUs() {
    Hide();
    if (isGreateUser) {
        engine::OS::OpenURL(engine::Settings::GetString("storePage") + engine::OS::ApplicationIdentifier());
        StoreRated();
        return;
    }
    // Subject and body contain spaces, so they are escaped before going into the mailto link.
    engine::OS::OpenURL("mailto:" + engine::Settings::GetString("ratingMail") +
                        "?subject=" + MyEscapeURL("Feedback Ferrowind-Version " + engine::OS::ApplicationVersion()) +
                        "&body=" + MyEscapeURL("Please send us your feedback to make game better!"));
}

void PopupRate::ClosePanel() {
    Hide();
    for (int star = 0; star < static_cast<int>(imgStar.size()); ++star) {
        if (imgStar[star]) imgStar[star]->sprite = star == kStars - 1 ? starOffHightLight : sprStarOff;
    }
    canClickStar = false;
}

std::string PopupRate::MyEscapeURL(const std::string& url) { return EscapeForLink(url); }

void PopupRate::Hide() {
    if (cgThis) cgThis->SetShown(false);
}

void PopupRate::SetRateButton(bool usable) {
    if (btnRate) btnRate->interactable = usable;
    if (txtBtnRate) txtBtnRate->color = usable ? engine::Color::white() : kGrey;
}
