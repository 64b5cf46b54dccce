/*
 * Writes a term's translation into the object's Text. A new term, enabling and a language change
 * all end in OnLocalize, which looks up the parameters afresh.
 */
#include "engine/ui/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(const std::string& term) {
    term_ = term;
    OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty()) return;
    Text* label = GetComponent<Text>();
    if (!label) {
        // A builder may add the Text after the term; only a live label lacks one.
        if (!isActiveAndEnabled()) return;
        if (!reportedNoText_) Log::Error("Localize: \"" + gameObject->name + "\" has no Text for \"" + term_ + "\"");
        // Reported once per component, since later redraws would come here again.
        reportedNoText_ = true;
        return;
    }
    const auto* params = GetComponent<LocalizationParamsManager>();
    label->text = params ? LocalizationManager::GetTranslation(term_, params->parameters())
                         : LocalizationManager::GetTranslation(term_);
}

void Localize::OnEnable() {
    // The listener captures this, so OnDisable must remove it before the component goes away.
    languageListener_ = LocalizationManager::AddLanguageChangedListener([this] { OnLocalize(); });
    // The language may have changed while no listener was registered.
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::RemoveLanguageChangedListener(languageListener_);
    languageListener_ = 0;
}

}  // namespace engine
