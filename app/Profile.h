#pragma once

#include <string>

// The player's data folder: $XDG_DATA_HOME/fightgame, else ~/.local/share/fightgame.
std::string DefaultProfileFolder();
// Creates the folder (owner-only) when missing; false with a message when it cannot.
bool PrepareProfileFolder(const std::string& folder, std::string& error);
// Whether writing `file` would write into the folder: the file is inside it (at any depth,
// or the folder itself) once both paths are resolved, links and ".." included (a link to a
// file the profile has not made yet, such as its store's log, too), or it is a hard link
// to one of the folder's files.
bool IsInsideFolder(const std::string& file, const std::string& folder);
// Opens the profile for a run: it holds the preferences, the credentials, the device id
// and the user's settings. An engine reset points everything back at memory, so this
// comes after it. False with a message when a part cannot be opened.
bool OpenProfile(const std::string& folder, std::string& error);
