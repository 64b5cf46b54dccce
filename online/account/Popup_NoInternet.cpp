/*
 * Builds the popup with its group and close button, and opens the shared one for callers that find
 * the device offline.
 */
#include "online/account/Popup_NoInternet.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "flow/UiBuilder.h"
#include "services/AdsController.h"

Popup_NoInternet* Popup_NoInternet::AddTo(engine::GameObject* host) {
    engine::CanvasGroup* group = uibuild::HiddenGroup(host->transform, "PopupNoInternet");
    auto* popup = group->gameObject->AddComponent<Popup_NoInternet>();
    // Handed over directly, so the popup needs no lookup of its group.
    popup->cgThis = group;
    uibuild::NewButton(group->transform, "ButtonClose", [popup] { popup->ClosePanel(); });
    return popup;
}

void Popup_NoInternet::OpenHeld(const std::string& who) {
    AdsController* ads = ObjectPooling::AdsController.get();
    // A missing controller and a controller without a popup end the same way, in the log entry.
    if (Popup_NoInternet* popup = ads ? ads->cgNoInternet.get() : nullptr) {
        popup->OpenPanel();
    } else {
        engine::Log::Error(who + " offline: no no-internet popup to open");
    }
}
