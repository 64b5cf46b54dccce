/*
 * Synthesises a clip sample by sample. The hash of the name fixes a Voicing, and GenerateClipSound
 * then steps through the notes, adding to one running phase, reading the wave at that phase
 * through Sample and shaping it with an envelope. Noise is the exception: it draws from its own
 * state and ignores the phase, so pitch does not affect it.
 */
#include "app/sound/ClipSound.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

uint64_t NameBits(std::string_view name) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a 64
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

enum class Wave { Sine, Square, Triangle, Noise };

struct Voicing {
    Wave wave;
    double pitch;     // Hz
    double interval;  // the second note's pitch over the first
    uint64_t noise;   // the noise generator's state
};

Voicing VoicingOf(std::string_view name) {
    const uint64_t bits = NameBits(name);
    constexpr double kSemitone = 1.0594630943592953;
    // Separate bits pick each trait: a wave, a pitch from 180 to 779 Hz, and a second note 3 to 8
    // semitones higher, about 1.19 to 1.59 times the pitch. The noise state is made odd because
    // xorshift never leaves zero.
    return {static_cast<Wave>(bits & 3), 180.0 + static_cast<double>((bits >> 8) % 600),
            std::pow(kSemitone, static_cast<double>(3 + (bits >> 24) % 6)), bits | 1};
}

double Sample(Voicing& voicing, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (voicing.wave) {
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * cycle);
        case Wave::Square:
            return cycle < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle:
            // Runs from 1 at the cycle's start down to -1 at its middle and back.
            return 4 * std::abs(cycle - 0.5) - 1;
        case Wave::Noise: {
            voicing.noise ^= voicing.noise << 13;  // xorshift64
            voicing.noise ^= voicing.noise >> 7;
            voicing.noise ^= voicing.noise << 17;
            return static_cast<double>(voicing.noise >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
        }
    }
    return 0;
}

}  // namespace

std::vector<float> GenerateClipSound(std::string_view name, bool looping, int rate) {
    Voicing voicing = VoicingOf(name);
    // An effect: the first note, then the second, fading out. Music: four notes up and
    // down the two pitches, each fading in and out so that the loop has no step.
    const double seconds = looping ? 2.0 : 0.25;
    const int notes = looping ? 4 : 2;
    const size_t count = static_cast<size_t>(seconds * rate);
    // The rate must give each note at least one sample, or the divisions below fail. At 44100 an
    // effect has 11025 samples, 5512 a note; the one left over starts a third note, where the
    // envelope is zero.
    const size_t perNote = count / static_cast<size_t>(notes);
    std::vector<float> samples(count);
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const size_t note = i / perNote;
        const double pitch = voicing.pitch * (note % 2 == 1 ? voicing.interval : 1.0) * (looping ? 0.5 : 1.0);
        // Summed rather than computed from i, so the wave does not jump where the pitch changes.
        phase += pitch / rate;
        const double inNote = static_cast<double>(i % perNote) / static_cast<double>(perNote);
        // An effect falls from 1 to about 0.05 over its length, and each of its notes rises over
        // its first fortieth to avoid a click.
        const double envelope =
            looping ? std::sin(std::numbers::pi * inNote) * 0.5
                    : std::exp(-3.0 * static_cast<double>(i) / static_cast<double>(count)) * std::min(1.0, inNote * 40);
        samples[i] = static_cast<float>(Sample(voicing, phase) * envelope);
    }
    return samples;
}
