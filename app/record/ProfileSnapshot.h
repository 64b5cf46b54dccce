#pragma once

#include <string>

#include "app/record/Recording.h"

// The open profile as a session starts on it (the preferences as committed, the device
// id, the settings file, whether a login token is stored: never its value), for a
// recording; and a fresh profile folder made from one, for its replay.
Recording::Profile TakeProfile(const std::string& folder);
// Writes the profile into the empty folder (a login token as a stand-in text). False,
// with the reason, when it cannot.
bool MakeProfile(const Recording::Profile& profile, const std::string& folder, std::string& error);
