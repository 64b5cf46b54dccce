/*
 * Turns the engine's list of plays into voices and mixes them. AfterFrame, on the game's side,
 * starts a voice for each new play and then lets Follow drop or adjust the voices; Mix, called
 * from the device's callback while one is open, reads their samples and moves their positions.
 * Both work on State's playing list under its mutex. Only Mix moves a voice forward, so when
 * nothing mixes, an effect stays until its source stops.
 */
#include "app/sound/SoundOutput.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "app/sound/ClipSound.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace {

using Samples = std::shared_ptr<const std::vector<float>>;

// Below full scale, so that a few voices at once seldom clip.
constexpr float kMasterGain = 0.5f;

// One voice with what is needed to mix it and to follow its source. The position is the next
// sample to mix.
struct Playing {
    SoundOutput::Voice voice;
    engine::Ref<engine::AudioSource> source;
    float scale = 1;  // the play's volume over its source's when it began (a one-shot's scale)
    Samples samples;
    size_t position = 0;
};

// The playing source of that name not yet heard, else any playing one of that name.
engine::AudioSource* SourceOf(const std::string& name, const std::vector<Playing>& playing) {
    engine::AudioSource* any = nullptr;
    for (const auto& object : engine::World::Objects()) {
        if (object->name != name || !object->IsAlive()) continue;
        for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>()) {
            if (!source->isPlaying()) continue;
            // A play carries only its source's name, so objects that share a name are told apart
            // by which of their sources already has a voice.
            const bool heard = std::any_of(playing.begin(), playing.end(),
                                           [source](const Playing& p) { return p.source.get() == source; });
            if (!heard) return source;
            if (!any) any = source;
        }
    }
    return any;
}

}  // namespace

struct SoundOutput::State {
    mutable std::mutex mutex;  // the voices, between the frame and the device's callback
    std::vector<Playing> playing;
    std::map<std::pair<std::string, bool>, Samples> made;  // by clip name and looping
    uint64_t playsSeen = 0;
    SDL_AudioDeviceID device = 0;
    bool initialisedAudio = false;

    const Samples& SoundFor(const std::string& clip, bool loop) {
        // The samples are made at the first play and shared by later voices. Looping is part of
        // the key because the same name then gives a different sound.
        Samples& samples = made[{clip, loop}];
        if (!samples) samples = std::make_shared<const std::vector<float>>(GenerateClipSound(clip, loop, kRate));
        return samples;
    }

    void Start(const engine::PlayedSound& played) {
        engine::AudioSource* source = SourceOf(played.source, playing);
        Playing next;
        next.voice = {played.clip, played.source, played.volume, played.loop};
        next.source = source;
        // Keeps the play's own share of the volume: played at 0.4 from a source at 0.8, the scale
        // is 0.5, and when the source goes down to 0.4 the voice follows to 0.2. A silent source
        // gives no ratio, so the scale stays 1.
        if (source && source->volume > 0) next.scale = played.volume / source->volume;
        next.samples = SoundFor(played.clip, played.loop);
        // A new play of a source replaces the loop it played (music changing).
        std::erase_if(playing, [source](const Playing& p) { return p.voice.loop && p.source.get() == source; });
        playing.push_back(std::move(next));
    }

    // Stops what its source stopped (or lost), follows the volumes.
    void Follow() {
        std::erase_if(playing, [](const Playing& p) {
            const engine::AudioSource* source = p.source.get();
            const bool ended = !p.voice.loop && p.position >= p.samples->size();
            return ended || !source || !source->isPlaying();
        });
        // The sources can be read without a check, as voices that lost theirs were erased just
        // above.
        for (Playing& p : playing) p.voice.volume = p.source->volume * p.scale;
    }
};

SoundOutput::SoundOutput() : state_(std::make_unique<State>()) {}

SoundOutput::~SoundOutput() { Close(); }

bool SoundOutput::Open() {
    if (state_->device) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            engine::Log::Error(std::string("SoundOutput: no audio: ") + SDL_GetError());
            return false;
        }
        state_->initialisedAudio = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.userdata = this;
    wanted.callback = [](void* self, Uint8* stream, int bytes) {
        const std::span<float> out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
        // Mix adds to what the buffer holds, so it has to start silent.
        std::fill(out.begin(), out.end(), 0.0f);
        static_cast<SoundOutput*>(self)->Mix(out);
    };
    SDL_AudioSpec got{};
    // No changes to the format are allowed, so SDL converts if the device differs and the callback
    // still gets mono floats at kRate.
    state_->device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (!state_->device) {
        engine::Log::Error(std::string("SoundOutput: cannot open an audio device: ") + SDL_GetError());
        // Gives back the audio subsystem if this call started it.
        Close();
        return false;
    }
    // SDL opens a device paused; this starts the callbacks.
    SDL_PauseAudioDevice(state_->device, 0);
    return true;
}

void SoundOutput::Close() {
    // Done without the mutex: SDL waits here for the callback to end, and the callback takes that
    // mutex in Mix.
    if (state_->device) SDL_CloseAudioDevice(state_->device);
    state_->device = 0;
    // Only when Open started it, so that other users of SDL audio keep theirs.
    if (state_->initialisedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_->initialisedAudio = false;
}

bool SoundOutput::isOpen() const { return state_->device != 0; }

void SoundOutput::AfterFrame() {
    State& state = *state_;
    std::lock_guard lock(state.mutex);
    const uint64_t count = engine::AudioSource::PlayedCount();
    if (count < state.playsSeen) {  // a new session: what the last one played is over
        state.playing.clear();
        state.playsSeen = 0;
    }
    const engine::PlayHistory& history = engine::AudioSource::History();
    // The new plays are the last ones in the history: with 10 seen, a count of 13 and 64 kept,
    // entries 61 to 63 start. If more were played than the history holds, those it no longer has
    // are skipped.
    const size_t fresh = static_cast<size_t>(std::min<uint64_t>(count - state.playsSeen, history.size()));
    for (size_t i = history.size() - fresh; i < history.size(); ++i) state.Start(history[i]);
    state.playsSeen = count;
    // Runs after the starts, so a play whose source has already stopped or cannot be found is
    // dropped in the same frame.
    state.Follow();
}

std::vector<SoundOutput::Voice> SoundOutput::Voices() const {
    std::lock_guard lock(state_->mutex);
    std::vector<Voice> voices;
    for (const Playing& p : state_->playing) voices.push_back(p.voice);
    return voices;
}

void SoundOutput::Mix(std::span<float> out) {
    std::lock_guard lock(state_->mutex);
    for (Playing& p : state_->playing) {
        const std::vector<float>& samples = *p.samples;
        // A looping voice without samples would wrap to position 0 and read past the end.
        if (samples.empty()) continue;
        const float gain = p.voice.volume * kMasterGain;
        for (float& sample : out) {
            if (p.position >= samples.size()) {
                // An effect that has run out adds nothing more; Follow removes it in the next
                // frame.
                if (!p.voice.loop) break;
                p.position = 0;
            }
            // Clamped after each voice, so the sum stays in range however many there are.
            sample = std::clamp(sample + samples[p.position++] * gain, -1.0f, 1.0f);
        }
    }
}
