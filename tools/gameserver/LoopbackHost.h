#pragma once

#include <string>

namespace gameserver {

// Whether a bind address reaches only this machine: "localhost", 127.0.0.0/8 or ::1.
bool IsLoopbackHost(const std::string& host);

}  // namespace gameserver
