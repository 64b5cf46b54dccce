#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Plays what the game's audio sources play through SDL audio. The engine's sources only
// note their plays (AudioSource::History); once per frame, after the engine's tick,
// AfterFrame starts a voice for each play the frame began, stops the voices whose source
// stopped or went away, keeps looping ones going and follows each source's volume, which
// the game sets from the stored switches "enableSound" (effects) and "enableMusic" (music).
// Every clip gets a short sound generated from its name, made once: no art files.
// With SDL_AUDIODRIVER=dummy it opens without a sound device.
class SoundOutput {
public:
    static constexpr int kRate = 44100;

    // A sound the mixer holds now.
    struct Voice {
        std::string clip;
        std::string source;
        float volume = 0;
        bool loop = false;
    };

    SoundOutput();
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Opens SDL audio (initialising its audio part when needed); false, logged, when no
    // output can be opened. Plays are followed whether or not it is open.
    bool Open();
    void AfterFrame();
    void Close();

    bool isOpen() const;
    std::vector<Voice> Voices() const;
    // Mixes the next samples of every voice into out (mono, kRate a second), as the audio
    // device's callback does; while the device is open it is the device that mixes.
    void Mix(std::span<float> out);

private:
    struct State;
    std::unique_ptr<State> state_;
};
