#pragma once

#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/ElementDataCharacter.h"

// The draw of a new bracket's sixteen entrants from the roster collection.
namespace TouramentDraw {

constexpr size_t kEntrants = 16;

// Entry 0 is the player's fighter: `characterSelect`, or when it is none a random owned
// fighter (written back). The fifteen others are drawn at random, each once, from every
// fighter that is not coming soon, owned or not. A collection too small for fifteen
// distinct entrants is logged and drawn with repeats once the distinct ones run out, so
// that the bracket is always whole.
std::vector<int> Entrants(const std::vector<ElementDataCharacter>& collection, CharacterID& characterSelect);

}  // namespace TouramentDraw
