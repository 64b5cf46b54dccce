#pragma once

#include <string>

namespace UICanvas::ChooseFighter {

// One cell of the fighter selection's grid.
struct DataCell {
    int id = 0;  // a CharacterID
    std::string nameCharacter;
    bool isUnlock = false;  // owned when the cell list was built
};

}  // namespace UICanvas::ChooseFighter
