#pragma once

#include <cstdint>

namespace bench {

// Calls of the global operator new so far, across every thread: the program that links
// HeapCount.cpp replaces the global operator new and delete with counting ones.
int64_t HeapAllocations();

}  // namespace bench
