#pragma once

#include <string>

// The arenas a fight is staged in: templates "Bg/0" to "Bg/4", held by the data hub.
class FightBackgrounds {
public:
    static constexpr int kCount = 5;

    static std::string Key(int index);
    // A plain arena object for every key that has no template yet.
    static void RegisterAll();
};
