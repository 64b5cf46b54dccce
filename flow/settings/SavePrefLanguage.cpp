/*
 * Plays the click, writes the chosen language's number and commits it at once, so the choice does
 * not wait for a later save.
 */
#include "flow/settings/SavePrefLanguage.h"

#include "engine/storage/PlayerPrefs.h"
#include "flow/SoundManager.h"

void SavePrefLanguage::SetPref_Vi() { Store(kVietnamese); }

void SavePrefLanguage::SetPref_En() { Store(kEnglish); }

void SavePrefLanguage::Store(int language) {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    engine::PlayerPrefs::SetInt(kKey, language);
    engine::PlayerPrefs::Save();
}
