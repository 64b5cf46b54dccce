#pragma once

#include "engine/json/Record.h"

// One cell of the versus and PVP fighter grids.
struct DataCell {
    int id = 0;  // a CharacterID

    ENGINE_RECORD(id);
};
