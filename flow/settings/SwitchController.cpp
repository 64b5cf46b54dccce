/*
 * Keeps a switch's state, its stored preference, its animation and its effect in step. Loading and
 * pressing both end in Show, which sets the animator trigger and then calls the subclass's Apply,
 * so opening the settings also applies the stored volumes again.
 */
#include "flow/settings/SwitchController.h"

#include "core/ObjectPooling.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"

namespace UICanvas::Setting {

void SwitchController::LoadSound() {
    // Only exactly 1 means on: a missing key reads as 1, while 0 or a stray 2 reads as off.
    isEnableSound = engine::PlayerPrefs::GetInt(Key(), 1) == 1;
    Show();
}

void SwitchController::ClickSound() {
    // Comes before the flip, so the click belongs to the state being left; the sound switch itself
    // stays silent.
    if (PlaysClick()) SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    isEnableSound = !isEnableSound;
    engine::PlayerPrefs::SetInt(Key(), isEnableSound ? 1 : 0);
    engine::PlayerPrefs::Save();
    Show();
}

void SwitchController::Show() {
    if (m_Animator) {
        // A switch pressed in the frame it was refreshed shows the press, not the refresh.
        m_Animator->ResetTrigger(isEnableSound ? "Sound_Off" : "Sound_On");
        m_Animator->SetTrigger(isEnableSound ? "Sound_On" : "Sound_Off");
    }
    Apply(isEnableSound ? 1 : 0);
}

void SoundController::Apply(int value) {
    SoundManager* sound = ObjectPooling::SoundManager.get();
    // Without a sound manager the choice is still stored and shown, only no volume changes.
    if (!sound) return;
    for (engine::AudioSource* source : sound->listFxSound) {
        if (source) source->volume = static_cast<float>(value);
    }
}

void MusicController::Apply(int value) {
    SoundManager* sound = ObjectPooling::SoundManager.get();
    if (sound && sound->bgSound) sound->bgSound->volume = static_cast<float>(value);
}

void VibrateController::Apply(int value) {
    if (txtStatus) txtStatus->text = value == 1 ? "On" : "Off";
}

}  // namespace UICanvas::Setting
