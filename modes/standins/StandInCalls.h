#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

// How the stand-ins for unbuilt screens and panels keep what they were asked: each call is
// added to their list, in order, and logged with the stand-in's name.
inline void RecordStandInCall(std::vector<std::string>& calls, const std::string& who, const std::string& call) {
    calls.push_back(call);
    engine::Log::Info(who + ": " + call);
}
