#pragma once

#include <string>
#include <vector>

class PlayReport;

// The keys of the records the session has written so far, as its report lists them.
std::vector<std::string> RecordKeys(const PlayReport& report);
