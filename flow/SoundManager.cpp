/*
 * Sets up the audio sources and clips, then plays effects and music through them. Create builds
 * the object and fills every clip field; Start later registers it, or destroys it when another
 * manager already holds the place. Effects go to an idle source from the pool, while music has a
 * single source and may first have to wait for its clip to load. Both volumes come from the stored
 * preferences each time something starts to play.
 */
#include "flow/SoundManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/ObjectPooling.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

const std::string kEnableSound = "enableSound";
const std::string kEnableMusic = "enableMusic";
const std::string kTutorial = "Tutorial";

using ClipField = engine::AudioClip* SoundManager::*;
using ComboNames = std::array<std::string, SoundManager::kComboHits>;

ComboNames NumberedNames(const char* stem) {
    ComboNames names;
    for (size_t i = 0; i < names.size(); ++i) names[i] = stem + std::to_string(i);
    return names;
}

// Hits 0 to 4 return a reference into the prebuilt array. Any other hit is written to one static
// string shared by both stems: hit 7 gives "audioCombo7", and the next out-of-range call
// overwrites it. Copy such a name to keep it.
const std::string& NumberedName(const ComboNames& names, const char* stem, int hit) {
    if (hit >= 0 && hit < SoundManager::kComboHits) return names[static_cast<size_t>(hit)];
    static std::string spare;
    spare = stem + std::to_string(hit);
    return spare;
}

// Pairs a clip name with the field it fills. A new clip field needs a row here, or it stays null;
// the combo arrays are filled separately in Create.
const std::pair<const char*, ClipField> kClipFields[] = {
    {"spin", &SoundManager::spin},
    {"mMF", &SoundManager::mMF},
    {"clickButtonPopup", &SoundManager::clickButtonPopup},
    {"turnOffPopup", &SoundManager::turnOffPopup},
    {"round1Fight", &SoundManager::round1Fight},
    {"round2Fight", &SoundManager::round2Fight},
    {"finalRoundFight", &SoundManager::finalRoundFight},
    {"punch", &SoundManager::punch},
    {"blocking", &SoundManager::blocking},
    {"chargeMana", &SoundManager::chargeMana},
    {"tranform", &SoundManager::tranform},
    {"teleport", &SoundManager::teleport},
    {"stars", &SoundManager::stars},
    {"kiblast", &SoundManager::kiblast},
    {"skillPowerUp", &SoundManager::skillPowerUp},
    {"shot", &SoundManager::shot},
    {"skillHit", &SoundManager::skillHit},
    {"coinFly", &SoundManager::coinFly},
    {"gemFly", &SoundManager::gemFly},
    {"sound_unlock_character", &SoundManager::sound_unlock_character},
    {"koSound", &SoundManager::koSound},
    {"FightStorySound", &SoundManager::FightStorySound},
    {"dashSound", &SoundManager::dashSound},
    {"playerDead", &SoundManager::playerDead},
    {"npcDead", &SoundManager::npcDead},
    {"femaleDead", &SoundManager::femaleDead},
    {"youWin", &SoundManager::youWin},
    {"youLose", &SoundManager::youLose},
    {"hitMan", &SoundManager::hitMan},
    {"hitFemale", &SoundManager::hitFemale},
    {"notEnoughMana", &SoundManager::notEnoughMana},
    {"pvpStart", &SoundManager::pvpStart},
    {"pvp5Second", &SoundManager::pvp5Second},
    {"pvpVS", &SoundManager::pvpVS},
    {"hitSkillOrvane", &SoundManager::hitSkillOrvane},
    {"hitSkillOrvanePush", &SoundManager::hitSkillOrvanePush},
    {"lightEffect", &SoundManager::lightEffect},
};

engine::AudioSource* NewSource(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
}

}  // namespace

SoundManager* SoundManager::Create(int fxSources, engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("SoundManager", parent);
    auto* manager = root->AddComponent<SoundManager>();
    manager->bgSound = NewSource("BGSound", root->transform);
    // A negative count is treated as zero. With no effect sources, PlaySoundFX finds none idle and
    // drops each effect.
    for (int i = 0; i < std::max(0, fxSources); ++i) {
        manager->listFxSound.push_back(NewSource("FxSound" + std::to_string(i), root->transform));
    }

    // Music is only given its key here; PlaySoundBG loads it on first use.
    manager->mainMenuBGM = engine::AudioClipReference("mainMenuBGM");
    manager->worldMap = engine::AudioClipReference("worldMap");
    for (size_t i = 0; i < manager->audioBgGame.size(); ++i) {
        manager->audioBgGame[i] = engine::AudioClipReference("audioBgGame" + std::to_string(i));
    }

    for (const auto& [name, field] : kClipFields) manager->*field = engine::AudioClip::Get(name);
    for (int i = 0; i < kComboHits; ++i) {
        manager->audioCombo[i] = engine::AudioClip::Get(ComboClipName(i));
        manager->audioMissCombo[i] = engine::AudioClip::Get(MissComboClipName(i));
    }
    return manager;
}

const std::string& SoundManager::ComboClipName(int hit) {
    static const ComboNames names = NumberedNames("audioCombo");
    return NumberedName(names, "audioCombo", hit);
}

const std::string& SoundManager::MissComboClipName(int hit) {
    static const ComboNames names = NumberedNames("audioMissCombo");
    return NumberedName(names, "audioMissCombo", hit);
}

// The check comes before registration and music, so a duplicate leaves the registered manager and
// its current track untouched.
void SoundManager::Start() {
    if (ObjectPooling::SoundManager && ObjectPooling::SoundManager.get() != this) {
        engine::Destroy(gameObject);
        return;
    }
    ObjectPooling::SoundManager = this;
    // Both scenes play through the same manager, and the music carries over a switch.
    engine::SceneManager::DontDestroyOnLoad(gameObject);
    // Only the presence of the key counts, not its value; until it is stored, no menu music starts
    // here.
    if (engine::PlayerPrefs::HasKey(kTutorial)) PlaySoundBG(mainMenuBGM, true);
}

void SoundManager::PlaySoundFX(engine::AudioClip* audio, bool /*isLoop*/) {
    if (!audio) {
        engine::Log::Error("SoundManager: PlaySoundFX without a clip");
        return;
    }
    for (engine::AudioSource* source : listFxSound) {
        if (!source || source->isPlaying()) continue;
        // Read on each play, so a changed switch takes effect with the next effect.
        source->volume = static_cast<float>(engine::PlayerPrefs::GetInt(kEnableSound, 1));
        source->PlayOneShot(audio);
        return;
    }
}

void SoundManager::PlaySoundBG(const engine::AudioClipReference& audioClip, bool isloop) {
    if (!bgSound) {
        engine::Log::Error("SoundManager: no music source");
        return;
    }
    // The old track stops before any load begins, so there is silence while the new one loads, and
    // it lasts if the load fails.
    bgSound->Stop();
    if (audioClip.IsLoaded()) {
        StartMusic(audioClip.Asset(), isloop);
        return;
    }
    // The copy goes into the callback below, which can run after the caller's reference is gone.
    engine::AudioClipReference reference = audioClip;
    auto operation = reference.LoadAssetAsync();
    // A load that has already finished is handled at once, without the callback.
    if (operation->isDone()) {
        if (operation->succeeded()) StartMusic(reference.Asset(), isloop);
        return;
    }
    // The manager may be destroyed before the load ends, so it is looked up again and tested
    // before use.
    operation->completed = [self = engine::Ref<SoundManager>(this), reference, isloop](engine::AsyncOperation& done) {
        SoundManager* manager = self.get();
        if (manager && done.succeeded()) manager->StartMusic(reference.Asset(), isloop);
    };
}

void SoundManager::StartMusic(engine::AudioClip* clip, bool isloop) {
    if (!bgSound) return;
    // Stopping again matters for a delayed start: another pending load may have begun its track
    // since PlaySoundBG stopped the source.
    bgSound->Stop();
    bgSound->clip = clip;
    bgSound->loop = isloop;
    bgSound->volume = static_cast<float>(engine::PlayerPrefs::GetInt(kEnableMusic, 1));
    bgSound->Play();
}

// The member pointer is resolved on the registered manager, so callers need no instance. A null
// field there ends in the error log of PlaySoundFX.
void SoundManager::PlayRegisteredFX(engine::AudioClip* SoundManager::*clip) {
    if (SoundManager* sound = ObjectPooling::SoundManager.get()) sound->PlaySoundFX(sound->*clip);
}
