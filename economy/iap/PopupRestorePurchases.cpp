/*
 * Tells the player how a restore ended. ShowResult finds the registered notice and passes it the
 * restored products; Show then fills in the names, picks one of two messages and opens the panel.
 * An empty list is a normal result with its own message.
 */
#include "economy/iap/PopupRestorePurchases.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/home/ClassStack.h"

engine::Ref<PopupRestorePurchases> PopupRestorePurchases::THIS;

ENGINE_RESET_HOOK(PopupRestorePurchases_THIS, [] { PopupRestorePurchases::THIS.reset(); });

namespace {

// The products' names as their shop tiles show them, one after the other.
std::string NamesOf(const std::vector<IapEnum>& restored) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    std::string names;
    for (IapEnum iapEnum : restored) {
        // The enum's value serves as the list position, so the catalogue must keep the enum's
        // order for the names to be right. Values past the end are skipped.
        const auto position = static_cast<size_t>(iapEnum);
        if (!hub || position >= hub->iapData.listIapElement.size()) continue;
        if (!names.empty()) names += ", ";
        names += engine::LocalizationManager::GetTranslation(hub->iapData.listIapElement[position].strNamePack);
    }
    return names;
}

}  // namespace

void PopupRestorePurchases::OnAwake() { THIS = this; }

void PopupRestorePurchases::Show(const std::vector<IapEnum>& restored) {
    // The names go in before the term is chosen, so the message has its parameter when it is set.
    if (lcParams) lcParams->SetParameterValue("packs", NamesOf(restored), false);
    if (lcMessage) lcMessage->SetTerm(restored.empty() ? kTermNothing : kTermRestored);
    OpenPanel(ClassStack::kPopup, false);
}

void PopupRestorePurchases::ShowResult(const std::vector<IapEnum>& restored) {
    if (PopupRestorePurchases* notice = THIS.get()) {
        notice->Show(restored);
        return;
    }
    engine::Log::Error("Restore of purchases: no notice to show its result (" + std::to_string(restored.size()) +
                       " restored)");
}
