#pragma once

#include <string_view>
#include <vector>

// The sound a clip makes, generated from its name alone, so that every clip the game names
// is heard and told apart from the others without any sound file: the name picks a wave
// (sine, square, triangle or noise), a pitch and a second note. An effect is a short
// decaying blip; a looping clip (music) is a phrase of notes that loops without a click.
// The same name always gives the same samples. Mono, in -1..1.
std::vector<float> GenerateClipSound(std::string_view name, bool looping, int rate);
