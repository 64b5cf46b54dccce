#pragma once

#include <cstdint>

namespace stress {

// Bytes held by operator new right now, across every thread: the program that links
// CountingHeap.cpp replaces the global operator new and delete with counting ones.
int64_t LiveHeapBytes();

}  // namespace stress
