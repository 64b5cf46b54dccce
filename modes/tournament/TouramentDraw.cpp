/*
 * Draws the line-up of a new bracket, with the player's fighter first and random opponents after
 * it. Entrants sorts the collection into owned fighters, from which a missing selection is made,
 * and the wider pool of opponents, then takes opponents out of the pool as they are drawn.
 */
#include "modes/tournament/TouramentDraw.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace TouramentDraw {

namespace {

// Needs a pool that is not empty; the upper bound is the size because Range leaves it out for
// integers.
int DrawFrom(const std::vector<int>& pool) { return pool[engine::Random::Range(0, static_cast<int>(pool.size()))]; }

}  // namespace

std::vector<int> Entrants(const std::vector<ElementDataCharacter>& collection, CharacterID& characterSelect) {
    std::vector<int> owned;
    std::vector<int> pool;
    for (const ElementDataCharacter& record : collection) {
        const int id = static_cast<int>(record.name);
        if (id == 0) continue;
        if (record.unlockType == UnlockType::None) owned.push_back(id);
        if (record.unlockType != UnlockType::CommingSoon) pool.push_back(id);
    }
    // The choice is written back through the reference, so the caller's selection and the first
    // entrant agree.
    if (characterSelect == CharacterID::None) {
        if (!owned.empty()) {
            characterSelect = static_cast<CharacterID>(DrawFrom(owned));
        } else if (!pool.empty()) {
            engine::Log::Error("Tournament draw: the collection holds no owned fighter; the first entrant plays");
            characterSelect = static_cast<CharacterID>(pool.front());
        } else {
            engine::Log::Error("Tournament draw: the collection holds no fighter to enter");
        }
    }
    const int player = static_cast<int>(characterSelect);
    // Removed before the draw, so the player does not meet their own fighter while others are
    // left.
    std::erase(pool, player);
    // Once the distinct entrants run out, the others are drawn again.
    const std::vector<int> repeats = pool.empty() ? std::vector<int>{player} : pool;
    if (pool.size() < kEntrants - 1) {
        engine::Log::Error("Tournament draw: " + std::to_string(pool.size()) +
                           " fighters can enter beside the player's, fewer than " + std::to_string(kEntrants - 1) +
                           "; some are drawn twice");
    }

    std::vector<int> entrants = {player};
    while (entrants.size() < kEntrants) {
        if (pool.empty()) {
            entrants.push_back(DrawFrom(repeats));
            continue;
        }
        const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
        entrants.push_back(pool[pick]);
        // Taking the pick out keeps opponents distinct while the pool lasts. With ten others, ten
        // different ones enter and the remaining kEntrants - 11 places are repeats.
        pool.erase(pool.begin() + pick);
    }
    return entrants;
}

}  // namespace TouramentDraw
