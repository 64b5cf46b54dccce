#pragma once

#include <string>

// The player's data folder: $XDG_DATA_HOME/fightgame, else ~/.local/share/fightgame.
std::string DefaultProfileFolder();
// Creates the folder (owner-only) when missing; false with a message when it cannot.
bool PrepareProfileFolder(const std::string& folder, std::string& error);
