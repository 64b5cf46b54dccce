#pragma once

#include <string>

namespace UICanvas::Collections {

// One cell of the collection screen's grid.
struct DataCell {
    int id = 0;  // a CharacterID
    std::string nameCharacter;
    bool isUnlock = false;  // owned when the cell list was built
};

}  // namespace UICanvas::Collections
