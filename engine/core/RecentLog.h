#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

// Appends to a log that keeps only its latest entries, as the stand-in services keep what
// the game asked of them: once the log holds twice `kept` entries the oldest are dropped
// down to `kept`, so a long session holds a bounded log and an append stays cheap.
template <class Entry>
void AppendRecent(std::vector<Entry>& log, Entry entry, size_t kept) {
    if (log.size() >= 2 * kept) log.erase(log.begin(), log.end() - static_cast<std::ptrdiff_t>(kept));
    log.push_back(std::move(entry));
}

}  // namespace engine
