#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

// The game's one audio player: a pool of effect sources, one music source, and the named
// effect clips and music that every screen and fighter plays through it. The stored
// switches "enableSound" and "enableMusic" are the effect and music volumes (1 on, 0 off).
// The first one registers in the hub and lives for the whole run; a later one removes itself.
class SoundManager : public engine::Component {
public:
    static constexpr int kComboHits = 5;
    static constexpr int kDefaultFxSources = 8;

    std::vector<engine::AudioSource*> listFxSound;
    engine::AudioSource* bgSound = nullptr;

    engine::AudioClipReference mainMenuBGM;
    engine::AudioClipReference worldMap;
    std::array<engine::AudioClipReference, 3> audioBgGame;

    engine::AudioClip* spin = nullptr;
    engine::AudioClip* mMF = nullptr;
    engine::AudioClip* clickButtonPopup = nullptr;
    engine::AudioClip* turnOffPopup = nullptr;
    engine::AudioClip* round1Fight = nullptr;
    engine::AudioClip* round2Fight = nullptr;
    engine::AudioClip* finalRoundFight = nullptr;
    engine::AudioClip* punch = nullptr;
    engine::AudioClip* blocking = nullptr;
    engine::AudioClip* chargeMana = nullptr;
    engine::AudioClip* tranform = nullptr;
    engine::AudioClip* teleport = nullptr;
    engine::AudioClip* stars = nullptr;
    engine::AudioClip* kiblast = nullptr;
    engine::AudioClip* skillPowerUp = nullptr;
    engine::AudioClip* shot = nullptr;
    engine::AudioClip* skillHit = nullptr;
    engine::AudioClip* coinFly = nullptr;
    engine::AudioClip* gemFly = nullptr;
    engine::AudioClip* sound_unlock_character = nullptr;
    engine::AudioClip* koSound = nullptr;
    engine::AudioClip* FightStorySound = nullptr;
    engine::AudioClip* dashSound = nullptr;
    engine::AudioClip* playerDead = nullptr;
    engine::AudioClip* npcDead = nullptr;
    engine::AudioClip* femaleDead = nullptr;
    engine::AudioClip* youWin = nullptr;
    engine::AudioClip* youLose = nullptr;
    engine::AudioClip* hitMan = nullptr;
    engine::AudioClip* hitFemale = nullptr;
    engine::AudioClip* notEnoughMana = nullptr;
    engine::AudioClip* pvpStart = nullptr;
    engine::AudioClip* pvp5Second = nullptr;
    engine::AudioClip* pvpVS = nullptr;
    engine::AudioClip* hitSkillOrvane = nullptr;
    engine::AudioClip* hitSkillOrvanePush = nullptr;
    engine::AudioClip* lightEffect = nullptr;
    // One clip per hit of the five-hit combo.
    std::array<engine::AudioClip*, kComboHits> audioCombo{};
    std::array<engine::AudioClip*, kComboHits> audioMissCombo{};

    // A "SoundManager" object with a music source and fxSources effect sources as
    // children, every clip named after its field ("punch", "audioCombo0") and every
    // music reference keyed by its field ("mainMenuBGM", "audioBgGame0").
    static SoundManager* Create(int fxSources = kDefaultFxSources, engine::Transform* parent = nullptr);
    // The clip names of a combo hit landing ("audioCombo0" ...) and missing ("audioMissCombo0"
    // ...), built once; a hit past the combo's is named on the spot.
    static const std::string& ComboClipName(int hit);
    static const std::string& MissComboClipName(int hit);

    void Start() override;

    // Plays an effect once on the first idle source; dropped when every source is busy.
    // isLoop is accepted for the callers' sake and ignored: effects never loop.
    void PlaySoundFX(engine::AudioClip* audio, bool isLoop = false);
    // One of the registered manager's own clips (&SoundManager::clickButtonPopup); silent
    // while no manager runs.
    static void PlayRegisteredFX(engine::AudioClip* SoundManager::*clip);
    // Replaces the music. A reference not loaded yet plays when its load completes, so of
    // several pending loads the one that completes last is heard. Loaded music stays loaded.
    void PlaySoundBG(const engine::AudioClipReference& audioClip, bool isloop);

private:
    void StartMusic(engine::AudioClip* clip, bool isloop);
};
