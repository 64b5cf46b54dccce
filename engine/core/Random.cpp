/*
 * Draws every random value from one shared state, which NextUInt advances and the other draws
 * reach through it. The same seed repeats a sequence only if the calls come in the same order, so
 * an added draw shifts all later results.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct State {
    uint32_t s[4];
};

uint32_t SplitMix(uint32_t& x) {
    uint32_t z = (x += 0x9E3779B9u);
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

// SplitMix advances the local seed on each call and maps different inputs to different outputs, so
// at most one word is 0. An all-zero state would yield 0 forever.
State MakeState(uint32_t seed) {
    State st{};
    for (auto& word : st.s) word = SplitMix(seed);
    return st;
}

State& G() {
    static State state = MakeState(0);
    return state;
}

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Uniform integer in [0, bound) without modulo bias.
uint32_t Below(uint32_t bound) {
    // The limit is a multiple of bound, which must not be 0. For bound 10 it is 4294967290, and
    // the draws from there up are repeated because they would favour the low remainders.
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t draw;
    do {
        draw = Random::NextUInt();
    } while (draw >= limit);
    return draw % bound;
}

}  // namespace

void Random::InitState(uint32_t seed) { G() = MakeState(seed); }

uint32_t Random::NextUInt() {
    auto& s = G().s;
    // The result and t both need the old s[1], so they are taken before the state moves.
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a span such as INT_MIN to INT_MAX from overflowing int.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) return min;
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    // The full int range has 2^32 values, one more than a uint32_t bound can express, so a raw
    // draw serves as the offset.
    if (span > UINT32_MAX) return static_cast<int>(min + static_cast<int64_t>(NextUInt()));
    return static_cast<int>(min + static_cast<int64_t>(Below(static_cast<uint32_t>(span))));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    // Rounding in min + span * t can land a step past max; both ends are reachable, neither is passed.
    const float r = min + (max - min) * value();
    return std::clamp(r, std::fmin(min, max), std::fmax(min, max));
}

Vector2 Random::insideUnitCircle() {
    // Points of the square outside the circle are redrawn, which keeps the rest uniform but makes
    // the number of draws vary.
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::insideUnitSphere() {
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
