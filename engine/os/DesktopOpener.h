#pragma once

#include <string>

namespace engine {

// Hands an address to the desktop's opener, xdg-open, as one argument (no shell).
class DesktopOpener {
public:
    static void Open(const std::string& url);
};

}  // namespace engine
