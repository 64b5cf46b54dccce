#pragma once

#include "engine/core/Component.h"

namespace engine {
class InputField;
}

// A developers' test panel, built only by their own tools and tests, never by the game's
// scenes: it owns every roster fighter at once, sets the story progress to a typed level
// count (at most the story's number of levels), and saves the PVP record.
class UnlockAllCharacter : public engine::Component {
public:
    engine::InputField* inputStory = nullptr;

    // Every roster fighter owned and saved; the panel hides itself.
    void UnlockAll();
    // The first a levels opened, each won with three stars, the others cleared; an entry that
    // is not a whole number from 1 to the story's number of levels changes nothing.
    void ChangeValueStory();
    void SaveDataPVP();
};
