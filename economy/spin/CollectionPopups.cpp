/*
 * Finds a popup for a panel by trying the panel's own pointer first and the registered collection
 * screen's second. Both public functions go through one template and differ only in the member
 * they name and the text they log.
 */
#include "economy/spin/CollectionPopups.h"

#include <string>

#include "engine/core/Log.h"
#include "flow/selection/Collections/ScrollController.h"

namespace {

template <class Popup>
Popup* Shared(Popup* wired, Popup* UICanvas::Collections::ScrollController::*member, const char* who,
              const char* what) {
    // The wired popup wins even when a collection screen is registered.
    if (wired) return wired;
    auto* collection = UICanvas::Collections::ScrollController::THIS.get();
    // The member pointer picks which popup to read, so a screen that exists but has no such popup
    // also ends in the logged null. Callers must test the result.
    if (collection && collection->*member) return collection->*member;
    engine::Log::Error(std::string(who) + ": no " + what);
    return nullptr;
}

}  // namespace

PopupUnlockCharacter* CelebrationFor(PopupUnlockCharacter* wired, const char* who) {
    return Shared(wired, &UICanvas::Collections::ScrollController::m_PopupUnlockCharacter, who, "unlock celebration");
}

PopupNotEnoughMoney* NotEnoughFor(PopupNotEnoughMoney* wired, const char* who) {
    return Shared(wired, &UICanvas::Collections::ScrollController::m_PopupNotEnoughMoney, who, "not-enough popup");
}
