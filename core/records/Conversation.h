#pragma once

#include <string>

#include "engine/json/Record.h"

// Which side speaks a dialogue line.
enum class IdCharacterTold {
    PlayerTold = 0,
    NpcTold = 1,
};

// One story dialogue line.
struct Conversation {
    IdCharacterTold idTold = IdCharacterTold::PlayerTold;
    std::string stringConversation;  // a localisation term

    ENGINE_RECORD(idTold, stringConversation);
};
