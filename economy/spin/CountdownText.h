#pragma once

#include <string>

// A countdown as the home panels show it, "h:mm:ss" ({0:0}:{1:00}:{2:00}): the whole hours
// modulo 24, the whole minutes modulo 60 and the whole seconds modulo 60, written into a
// reused buffer.
inline void WriteCountdown(std::string& buffer, float seconds) {
    const long whole = static_cast<long>(seconds);
    const long hours = whole / 3600 % 24;
    const long minutes = whole / 60 % 60;
    const long secs = whole % 60;
    buffer.clear();
    buffer += std::to_string(hours);
    buffer += minutes < 10 ? ":0" : ":";
    buffer += std::to_string(minutes);
    buffer += secs < 10 ? ":0" : ":";
    buffer += std::to_string(secs);
}
