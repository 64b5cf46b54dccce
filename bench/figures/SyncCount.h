#pragma once

#include <cstdint>

namespace bench {

// Calls of fsync and fdatasync so far: the program that links SyncCount.cpp defines both,
// counts each call and passes it on to the C library's, so SQLite's syncs are counted.
int64_t Syncs();

}  // namespace bench
