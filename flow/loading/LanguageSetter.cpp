/*
 * Passes the stored language name to the localisation and returns its result.
 */
#include "flow/loading/LanguageSetter.h"

#include "engine/i18n/LocalizationManager.h"

bool LanguageSetter::ApplyLanguage() const { return engine::LocalizationManager::SetCurrentLanguage(language); }
