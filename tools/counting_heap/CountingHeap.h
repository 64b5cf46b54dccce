#pragma once

#include <cstdint>

// A program that links the counting_heap library has its global operator new and delete
// replaced by counting ones, across every thread.
namespace heapcount {

// Bytes held by operator new right now (as malloc sized the blocks, so a block counts the
// same at both ends).
int64_t LiveBytes();
// Calls of operator new so far.
int64_t Allocations();

}  // namespace heapcount
