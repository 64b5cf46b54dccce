/*
 * Builds a mode's result panel hidden, then shows it, revives from it or leaves it through an
 * interstitial request. Create, in the header, adds the screen component after CreatePanel has
 * added the canvas group, so Awake can find that group, and wires the claim button last. Awake
 * also calls the subclass's Register, which fills the match controller's slot.
 */
#include "modes/standins/ResultScreenStandIn.h"

#include "core/records/TypeInterstitial.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "fight/PlayerController.h"
#include "modes/standins/StandInCalls.h"
#include "services/AdsController.h"

namespace {

void SetShown(engine::CanvasGroup* group, bool shown) {
    if (group) group->SetShown(shown);
}

}  // namespace

engine::GameObject* ResultScreenStandIn::CreatePanel(const std::string& name, engine::Transform* parent) {
    engine::GameObject* panel = engine::GameObject::Create(name, parent);
    SetShown(panel->AddComponent<engine::CanvasGroup>(), false);
    engine::GameObject::Create("Claim", panel->transform)->AddComponent<engine::Button>();
    return panel;
}

void ResultScreenStandIn::WireClaim() {
    if (engine::Transform* claim = transform->Find("Claim")) {
        if (auto* button = claim->gameObject->GetComponent<engine::Button>()) {
            // Claim is virtual, so a press runs the subclass's override. The listener captures
            // this, so the screen must outlive the button's presses.
            button->onClick.AddListener([this] { Claim(); });
        }
    }
}

void ResultScreenStandIn::Awake() {
    cgPanel = GetComponent<engine::CanvasGroup>();
    Register();
}

void ResultScreenStandIn::Claim() {
    // Overrides that end in this base step do their own mode's bookkeeping first, so it is in
    // place before the interstitial is requested.
    Record("Claim");
    GoHome();
}

void ResultScreenStandIn::Record(const std::string& call) { RecordStandInCall(calls, name(), call); }

void ResultScreenStandIn::Revive(const std::string& call) {
    Record(call);
    // The panel is hidden even when no fighter is registered; that case then only logs an error.
    SetShown(cgPanel, false);
    if (PlayerController* player = PlayerController::THIS.get()) {
        player->RegenPercentHp(0.5f);
    } else {
        engine::Log::Error(name() + ": no player fighter to revive");
    }
}

void ResultScreenStandIn::ShowResult(const std::string& call) {
    Record(call);
    SetShown(cgPanel, true);
}

void ResultScreenStandIn::GoHome() { AdsController::RequestInterstitial(TypeInterstitial::Claim); }
