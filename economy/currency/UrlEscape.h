#pragma once

#include <string>

// Escapes a text for a link: UTF-8 percent-encoding as for a form value, with a space
// written "%20" rather than "+".
std::string EscapeForLink(const std::string& text);
